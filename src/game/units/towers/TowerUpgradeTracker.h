#pragma once

#include "game/catalog/TowerLevelData.h"
#include "game/kit/EventController.h"
#include "game/kit/Singleton.h"
#include "game/progression/MatchStanding.h"

#include <map>

class TowerBase;

namespace Orvane::Valdrost {

/// Counts, for the running match, the upgrades of each tower type and of each placed tower.
class TowerUpgradeTracker final : public Singleton<TowerUpgradeTracker> {
public:
    /// With `inUseType`, `GetTowerIndex` goes by the count of the tower's type instead of its own.
    explicit TowerUpgradeTracker(const TowerLevelData& inTowerLevelData, bool inUseType = false)
        : towerLevelData(inTowerLevelData), useType(inUseType) {}

    /// Raises `EVENT_TOWER_UPDATED`.
    void UpgradeTowerByType(TowerType type);
    void UpgradeTowerIndividualTower(const TowerBase& tower);

    /// The type's count plus 1, but 0 until its first upgrade.
    int GetTowerLevel(TowerType type) const;
    int GetIndex(TowerType type) const;
    int GetIndex(const TowerBase& tower) const;
    /// The level index that the counts give the tower, at most its last.
    int GetTowerIndex(const TowerBase& tower) const;
    /// The type's number of levels.
    int GetMaxLevel(TowerType type) const { return towerLevelData.GetTowerStatsCount(type); }

private:
    /// A restart of the wave begins with the types upgraded before its checkpoint. The towers come back at their
    /// own levels with the checkpoint, so their own counts start again.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnGameOver();
    void KeepStanding(MatchStanding& standing) const { standing.typeUpgrades = towerUpgradeTypeCollection; }

    const TowerLevelData& towerLevelData;
    bool useType;
    /// By the tower's creation order, which no later tower shares.
    std::map<std::uint64_t, int> towerUpgradeCollection;
    std::map<TowerType, int> towerUpgradeTypeCollection;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
