#pragma once

#include "game/catalog/ArenaMap.h"
#include "game/catalog/EnemyWavesConfig.h"
#include "game/catalog/TowerLevelData.h"

#include <string>
#include <vector>

class ContentFolder;

namespace Orvane::Valdrost {

enum class Land { Meadow, Desert, Snow, Volcano };

constexpr auto EnumNames(Land) { return NameList("meadow", "desert", "snow", "volcano"); }

/// A tower that stands on the field when the match begins.
struct PreplacedTowerData {
    Vec2i cell{0};
    ::TowerType TowerType = ::TowerType::None;
    int TowerLevelIndex = 0;
};

/// Everything that a level is built from.
struct Arena {
    std::string name;
    Land land = Land::Meadow;
    ArenaMap map;
    /// Towers may cut these gates off from the king. What comes out of them then heads straight for him.
    std::vector<SpawnLocations> exemptGates;
    int StartCurrencyValue = 0;
    std::vector<PreplacedTowerData> towers;
    EnemyWavesConfig waves;

    /// A tower may stand there, and none of these does.
    bool IsFree(Vec2i cell, const std::vector<PreplacedTowerData>& standing) const;
    /// Every gate that is not exempt has a way to the king while these towers stand.
    bool AreRoutesOpen(const std::vector<PreplacedTowerData>& standing) const;
};

struct LevelSpriteData {
    /// "arena:1" for the first.
    Sprite DisplayImage;
    Arena LevelPrefab;
};

/// The arenas in order of play: the files of `content/arenas/`, by name. docs/arenas.md gives the format.
struct LevelDataSO {
    std::vector<LevelSpriteData> LevelPrefabMap;

    /// The list, which must not be empty, wraps round.
    const LevelSpriteData& LevelAt(int arenaIndex) const {
        return LevelPrefabMap[std::size_t(arenaIndex) % LevelPrefabMap.size()];
    }
};

Arena ReadArena(const ContentNode& node, const TowerLevelData& towers, const EnemyDatabase& enemies);
LevelDataSO ReadLevels(const ContentFolder& folder, const TowerLevelData& towers, const EnemyDatabase& enemies);

}  // namespace Orvane::Valdrost
