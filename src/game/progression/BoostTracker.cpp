/*
 * Keeps one running sum per pair of tower type and stat. Picks add to it, `OnWake` refills it from
 * a checkpoint if there is one, and the end of the game empties it.
 */
#include "game/progression/BoostTracker.h"

namespace Orvane::Valdrost {

float BoostTracker::GetBoostScaler(TowerType towerType, EStatBoost eStatBoost) const {
    // The first key found wins: with 10 for Archer and 5 for `All`, Archer gets 10, not 15.
    for (const TowerType key : {towerType, TowerType::All}) {
        const auto found = boostStackingCollection.find({key, eStatBoost});
        if (found != boostStackingCollection.end()) return found->second;
    }
    return 0;
}

void BoostTracker::UpdateBoostStackingData(const LevelBoostEventData& levelBoost) {
    boostStackingCollection[{levelBoost.AffectedTowers, levelBoost.StatBoostType}] += levelBoost.Amount;
    onBoostDataUpdated.Raise();
}

void BoostTracker::OnWake() {
    Singleton::OnWake();
    Service<StandingMemory>().gather.Add(Bind(*this, &BoostTracker::KeepStanding));
    if (const MatchStanding* standing = StandingMemory::ForRecord()) boostStackingCollection = standing->boosts;
}

void BoostTracker::OnEnable() {
    subscriptions.Listen(EventID::EVENT_LEVEL_BOOST_SELECTED, Bind(*this, &BoostTracker::HandleLevelBoostSelected));
    subscriptions.Listen(EventID::EVENT_GAME_OVER, Bind(*this, &BoostTracker::HandleGameOver));
}

}  // namespace Orvane::Valdrost
