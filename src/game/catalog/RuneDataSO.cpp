/*
 * Reads the rune catalogue, one rarity at a time, into the runes, their colours and their icons. A
 * rune's type picks the one member of its TowerStat that holds the bonus, and StatOf is the single
 * place that maps one to the other, for writing in ReadRune and for reading in GetStatValue. The
 * rarity comes from the group in which a rune is listed.
 */
#include "game/catalog/RuneDataSO.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {
namespace {

RuneData ReadRune(const ContentNode& node, Rarity rarity) {
    RuneData rune{
        .runeType = node["type"].As<RuneType>(),
        .rarity = rarity,
        .runeCost = ReadBetween(node["cost"], 0, kMostGems),
        .descriptionText = node["text"].As<std::string>(),
        .displayName = node["title"].As<std::string>(),
        .runeName = node["name"].As<std::string>(),
    };
    // Must come before the write below: StatOf gives null for None, and writing through a null
    // member pointer is undefined.
    node["type"].Check(rune.runeType != RuneType::None, "must be Attack, Range or Speed");
    rune.towerStat.*RuneData::StatOf(rune.runeType) = node["value"].As<float>();
    // Both ends are excluded. For Speed the value is a percentage taken off the fire interval, and
    // 100 would leave no interval at all.
    node["value"].Check(rune.GetStatValue() > 0 && rune.GetStatValue() < 100, "must be between 0 and 100");
    return rune;
}

}  // namespace

// A new rune type needs a case here, or it falls to the null of the default.
float TowerStat::*RuneData::StatOf(RuneType type) {
    switch (type) {
        case RuneType::Attack: return &TowerStat::damage;
        case RuneType::Range: return &TowerStat::radius;
        case RuneType::Speed: return &TowerStat::fireInterval;
        default: return nullptr;
    }
}

float RuneData::GetStatValue() const {
    const auto stat = StatOf(runeType);
    // A rune of type None has no member to read and counts as 0.
    return stat ? towerStat.*stat : 0;
}

RuneUiMapSO::RuneUiMapData RuneUiMapSO::GetRuneUiMapData(RuneType runeType, Rarity rarity) const {
    for (const RuneUiMapData& entry : runeUiMapDataList) {
        if (entry.runeType == runeType && entry.rarity == rarity) return entry;
    }
    // The caller can tell a miss by the type and rarity, which are both None in this record.
    return {};
}

RuneDataSO ReadRunes(const ContentNode& root, const Assets& assets) {
    // Every slot is a socket in one row of the rune screen.
    RuneDataSO runes{.maxRunes = ReadBetween(root["slots"], 1, 6)};
    // None is left out, as it is no group of runes. The collection keeps this order.
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic}) {
        const ContentNode group = root[NameOf(rarity)];
        runes.pRuneRarityColorMap[rarity] = group["color"].As<Color>();
        runes.runeCollection.emplace_back(
            rarity, group["runes"].List([rarity](const ContentNode& node) { return ReadRune(node, rarity); }));
        // Three types in each of three rarities make nine entries, so each rune read above has its
        // icons.
        for (const RuneType type : {RuneType::Attack, RuneType::Range, RuneType::Speed}) {
            const ContentNode icons = group["icons"][NameOf(type)];
            runes.uiMap.runeUiMapDataList.push_back(
                {type, rarity, assets.ReadSprite(icons["owned"]), assets.ReadSprite(icons["grey"])});
        }
    }
    return runes;
}

}  // namespace Orvane::Valdrost
