/*
 * Tallies upgrades under two keys, a tower's type and its creation order, and turns the tallies
 * into level indexes. The type tally is taken from the match standing on waking and written back
 * when a standing is gathered, while the towers' own tally lives only here. Game over empties
 * both.
 */
#include "game/units/towers/TowerUpgradeTracker.h"

#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

namespace {

template <class Key>
int CountOf(const std::map<Key, int>& counts, Key key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

void TowerUpgradeTracker::UpgradeTowerByType(TowerType type) {
    ++towerUpgradeTypeCollection[type];
    EventController::TriggerEvent(EventID::EVENT_TOWER_UPDATED, type);
}

void TowerUpgradeTracker::UpgradeTowerIndividualTower(const TowerBase& tower) {
    ++towerUpgradeCollection[tower.CreationOrder()];
}

int TowerUpgradeTracker::GetTowerLevel(TowerType type) const {
    const int count = GetIndex(type);
    // Level 1 is never returned: no upgrade gives 0, one gives 2.
    return count == 0 ? 0 : count + 1;
}

int TowerUpgradeTracker::GetIndex(TowerType type) const { return CountOf(towerUpgradeTypeCollection, type); }

int TowerUpgradeTracker::GetIndex(const TowerBase& tower) const {
    return CountOf(towerUpgradeCollection, tower.CreationOrder());
}

int TowerUpgradeTracker::GetTowerIndex(const TowerBase& tower) const {
    const int count = useType ? GetIndex(tower.pTowerType()) : GetIndex(tower);
    // The counts have no ceiling, so a count of 6 for a type with 4 levels gives index 3.
    return std::min(count, GetMaxLevel(tower.pTowerType()) - 1);
}

void TowerUpgradeTracker::OnWake() {
    Singleton::OnWake();
    Service<StandingMemory>().gather.Add(Bind(*this, &TowerUpgradeTracker::KeepStanding));
    if (const MatchStanding* standing = StandingMemory::ForRecord())
        towerUpgradeTypeCollection = standing->typeUpgrades;
}

void TowerUpgradeTracker::OnEnable() {
    subscriptions.Listen(EventID::EVENT_GAME_OVER, Bind(*this, &TowerUpgradeTracker::OnGameOver));
}

void TowerUpgradeTracker::OnGameOver() {
    towerUpgradeCollection.clear();
    towerUpgradeTypeCollection.clear();
}

}  // namespace Orvane::Valdrost
