#pragma once

#include "game/catalog/TowerStat.h"
#include "platform/storage/ContentNode.h"

#include <map>

namespace Orvane::Valdrost {

struct Assets;

// The numbers of both are stored in the rune inventory.
enum class RuneType { None, Attack, Range, Speed };
constexpr auto EnumNames(RuneType) { return NameList("None", "Attack", "Range", "Speed"); }

enum class Rarity { None, Common, Rare, Epic };
constexpr auto EnumNames(Rarity) { return NameList("None", "Common", "Rare", "Epic"); }

/// What a rune is. The inventory stores a copy, under these names.
struct RuneData {
    RuneType runeType = RuneType::None;
    Rarity rarity = Rarity::None;
    /// In gems.
    int runeCost = 0;
    std::string descriptionText;
    std::string displayName;
    std::string runeName;
    /// The bonus is in the one member that `runeType` picks.
    TowerStat towerStat;

    /// That member: damage, range, or the percentage taken off the fire interval.
    float GetStatValue() const;
    static float TowerStat::*StatOf(RuneType type);
};

struct RuneUiMapSO {
    struct RuneUiMapData {
        RuneType runeType = RuneType::None;
        Rarity rarity = Rarity::None;
        Sprite runeIcon;
        Sprite greyRuneIcon;
    };

    std::vector<RuneUiMapData> runeUiMapDataList;

    /// A record without icons when there is none.
    RuneUiMapData GetRuneUiMapData(RuneType runeType, Rarity rarity) const;
};

/// The runes that a new player's inventory is made from, and how runes are shown.
struct RuneDataSO {
    /// The slots of each tower type.
    int maxRunes = 0;
    std::vector<std::pair<Rarity, std::vector<RuneData>>> runeCollection;
    std::map<Rarity, Color> pRuneRarityColorMap;
    RuneUiMapSO uiMap;
};

RuneDataSO ReadRunes(const ContentNode& root, const Assets& assets);

}  // namespace Orvane::Valdrost
