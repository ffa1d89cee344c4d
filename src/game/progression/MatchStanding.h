#pragma once

#include "game/kit/EStatBoost.h"
#include "game/kit/TowerType.h"
#include "game/save/UserDataBlob.h"
#include "platform/core/Signal.h"

#include <deque>
#include <map>
#include <optional>

namespace Orvane::Valdrost {

/// What the save's checkpoint leaves out of a match: the player's level and experience, the boosts taken and the
/// offers not yet answered, and the upgrades bought by type with the prices that they have raised. A restart of
/// the wave takes it up again, as it stood when the checkpoint was written.
struct MatchStanding {
    int level = 1;
    int experienceLimit = 0;
    int experience = 0;
    /// Summed by tower type and stat.
    std::map<std::pair<TowerType, EStatBoost>, float> boosts;
    /// Times taken, by boost.
    std::map<int, int> picks;
    /// The levels whose offer had not been answered, the one on show first.
    std::deque<int> owedOffers;
    std::map<TowerType, int> typeUpgrades;
    /// Purchases in the upgrade drawer, each of which raised the price of the next.
    int typeUpgradesBought = 0;
    int upgradeAllLevel = 0;
};

/// Keeps the standing that goes with the checkpoint, in memory for the run: the save has no room for it, and a
/// match started from the menu drops the checkpoint anyway. `Service<StandingMemory>()`.
class StandingMemory {
public:
    /// Each part of a match adds its share to the standing being kept. A part that has not woken yet has not
    /// changed since the match began, and so keeps what the match began with.
    Signal<MatchStanding&> gather;

    /// Takes the match's standing for the checkpoint that is about to be written.
    void Keep(const Orva::SaveSystem::WaveData& checkpoint);
    /// The standing kept with the checkpoint that the record holds, or null: a reset or another checkpoint that
    /// was written without one leaves nothing to take up.
    static const MatchStanding* ForRecord();
    void Forget() { kept.reset(); }

private:
    struct Kept {
        Orva::SaveSystem::WaveData checkpoint;
        MatchStanding standing;
    };
    std::optional<Kept> kept;
};

}  // namespace Orvane::Valdrost
