#pragma once

#include "platform/core/Random.h"
#include "playtest/Hands.h"

namespace Playtest {

struct MatchResult {
    /// Counted from 1.
    int arena = 0;
    bool won = false;
    /// Those that were completed.
    int waves = 0;
    /// From 0 to 1.
    float kingHealth = 0;
    /// Of game time, popups included.
    double seconds = 0;
};

/// Someone who plays a launched session: goes from the menu into battle, follows the tutorial, closes popups, and
/// goes home after each match. This one builds nothing of its own accord; the others derive from it.
///
///     session.StoreProgress(9, session.GemsBefore(9));
///     session.Launch();
///     MakePlayer("good", session)->PlayUntil([] { return Sight::IsInMatch() && Sight::EnemyCount() > 30; });
class Player {
public:
    explicit Player(Session& inSession) : session(inSession), hands(inSession), random(inSession.options.seed) {}
    virtual ~Player() = default;

    /// Does one thing, or watches for a moment. It gives a match's result once, as that match ends.
    /// Fails the session on a logged error, and when the game has stalled.
    std::optional<MatchResult> Step();
    /// Steps until `done` holds, and gives nothing, or until a match ends.
    std::optional<MatchResult> PlayUntil(const std::function<bool()>& done);
    MatchResult PlayMatch() {
        return PlayUntil([] { return false; }).value();
    }

protected:
    /// In the menu, before each match.
    virtual void SpendGems() {}
    virtual void BeginMatch() {}
    /// While the match runs and nothing is in the way. False when there was nothing to do.
    virtual bool TakeTurn() { return false; }
    /// The number of the offer's card to take, from 0.
    virtual int ChooseBoost() { return 0; }

    Session& session;
    Hands hands;
    /// Its own, so that thinking never changes the game's draws.
    Random random;

private:
    void StepInMenu();
    std::optional<MatchResult> StepInMatch();
    void WatchForStall();

    /// The match in progress, with the time at which it began.
    std::optional<MatchResult> match;
    double matchStart = 0;
    /// The wave that was last seen, or nothing outside a match, and since when.
    std::optional<int> wave;
    double waveStart = 0;
};

/// "good", "naive" or "idle". Throws `std::invalid_argument` for any other name.
std::unique_ptr<Player> MakePlayer(std::string_view name, Session& session);

}  // namespace Playtest
