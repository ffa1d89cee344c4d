#include "game/catalog/SpecialTileData.h"

#include "platform/storage/ContentNode.h"

namespace Orvane::Valdrost {

SpecialTileDataSet SpecialTileData::SetOf(TileType type) const {
    const auto found = std::ranges::find(dataSets, type, &SpecialTileDataSet::tileType);
    return found == dataSets.end() ? SpecialTileDataSet{} : *found;
}

SpecialTileData ReadSpecialTiles(const ContentNode& node) {
    const auto positive = [](const ContentNode& number) {
        number.Check(number.As<float>() > 0, "must be above 0");
        return number.As<float>();
    };
    SpecialTileData data{{{TileType::ICE, positive(node["ICE"]["speedFactor"])}}};
    for (const TileType type : {TileType::HEALTH, TileType::MAGMA}) {
        const ContentNode pulse = node[NameOf(type)];
        data.dataSets.push_back({type, positive(pulse["amount"]), positive(pulse["interval"])});
    }
    return data;
}

}  // namespace Orvane::Valdrost
