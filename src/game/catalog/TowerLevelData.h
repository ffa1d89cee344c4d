#pragma once

#include "game/catalog/TowerDesign.h"
#include "game/catalog/TowerStat.h"
#include "game/kit/TowerType.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

#include <string>
#include <vector>

namespace Orvane::Valdrost {

/// One tower type: how it is presented, how it is built, and its numbers by level index.
struct TowerStatCollection {
    std::string DisplayName;
    TowerType towerType = TowerType::None;
    Sprite Icon;
    std::string UnlockDescription;
    /// The first arena, counted from 1, that offers it. Negative: none does.
    int unlockLevel = -1;
    /// Tower busters pass it over once this much of their weight is on it.
    float MaxEngagementWeight = 0;
    Vec2 healthbarOffset{0};
    std::vector<TowerStat> towerStatCollection;
    TowerDesign design;
};

/// The table of all tower types, from `content/towers.json`. A type's entry is the first one of that type.
struct TowerLevelData {
    std::vector<TowerStatCollection> towerStatCollections;

    /// Null for a type that is not in the table.
    const TowerStatCollection* Find(TowerType type) const;

    // These give zeroes for a level that the type does not have.
    TowerStat GetTowerStat(TowerType type, int levelIndex) const;
    int GetSellingCost(TowerType type, int levelIndex) const { return GetTowerStat(type, levelIndex).SellCost; }
    int GetUpgradeCost(TowerType type, int levelIndex) const { return GetTowerStat(type, levelIndex).UpgradeCost; }

    // These take the nearest level that it has.
    int GetCostByType(TowerType type, int levelIndex) const;
    float GetCritDamagePercentByType(TowerType type, int levelIndex) const;
    float GetCritDamageProbabilityByType(TowerType type, int levelIndex) const;

    /// The number of levels.
    int GetTowerStatsCount(TowerType type) const;
    std::string GetNameByType(TowerType type) const;
    std::string GetUnlockDescritpionByType(TowerType type) const;

    // These log an error for a type that is not in the table.
    Sprite GetIconByType(TowerType type) const;
    float GetMaxEngagementWeightByType(TowerType type) const;
    Vec2 GetUIOffset(TowerType type) const;

    /// The types on offer in the arena `level`, counted from 1, in table order.
    std::vector<TowerStatCollection> GetUnlockedTowers(int level) const;
    /// Every type but the king.
    std::vector<TowerType> GetAllUpgradableTowerTypes() const;
};

}  // namespace Orvane::Valdrost
