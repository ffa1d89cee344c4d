/*
 * Reads the numbers of the ice, health and magma tiles, and looks them up by tile type for the two
 * getters in the header.
 */
#include "game/catalog/SpecialTileData.h"

#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {

SpecialTileDataSet SpecialTileData::SetOf(TileType type) const {
    const auto found = std::ranges::find(dataSets, type, &SpecialTileDataSet::tileType);
    return found == dataSets.end() ? SpecialTileDataSet{} : *found;
}

SpecialTileData ReadSpecialTiles(const ContentNode& node) {
    SpecialTileData data{{{TileType::ICE, ReadPositive(node["ICE"]["speedFactor"])}}};
    // NameOf supplies the member's key. The amount must be above 0 for both kinds, so its sign
    // does not tell healing from harm; only the type does.
    for (const TileType type : {TileType::HEALTH, TileType::MAGMA}) {
        const ContentNode pulse = node[NameOf(type)];
        data.dataSets.push_back(
            {type, ReadPositive(pulse["amount"]), ReadBetween(pulse["interval"], 0.05f, kLongestSpell)});
    }
    return data;
}

}  // namespace Orvane::Valdrost
