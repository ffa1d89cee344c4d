#pragma once

#include "game/kit/EStatBoost.h"
#include "game/kit/EventController.h"
#include "game/kit/Singleton.h"
#include "game/kit/TowerType.h"
#include "game/progression/MatchStanding.h"

#include <map>

namespace Orvane::Valdrost {

/// The payload of `EVENT_LEVEL_BOOST_SELECTED`.
struct LevelBoostEventData {
    EStatBoost StatBoostType = EStatBoost::ENone;
    TowerType AffectedTowers = TowerType::None;
    float Amount = 0;
    int UniqueId = 0;
};

/// Adds up the boosts picked in this match, for the towers to read.
class BoostTracker final : public Singleton<BoostTracker> {
public:
    /// The percentage for that type and stat. A type's own sum takes the place of the sum for `All`.
    float GetBoostScaler(TowerType towerType, EStatBoost eStatBoost) const;
    void UpdateBoostStackingData(const LevelBoostEventData& levelBoost);

    /// Called after every pick.
    void RegisterBoostDataUpdated(Action callback) { onBoostDataUpdated.Add(std::move(callback)); }
    void UnRegisterBoostDataUpdated(const Action& callback) { onBoostDataUpdated.Remove(callback); }

private:
    /// A restart of the wave begins with the boosts taken before its checkpoint.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void KeepStanding(MatchStanding& standing) const { standing.boosts = boostStackingCollection; }
    void HandleLevelBoostSelected(EventPayload arg) { UpdateBoostStackingData(arg.As<LevelBoostEventData>()); }
    void HandleGameOver() { boostStackingCollection.clear(); }

    Signal<> onBoostDataUpdated;
    std::map<std::pair<TowerType, EStatBoost>, float> boostStackingCollection;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
