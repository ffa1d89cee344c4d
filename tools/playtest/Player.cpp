/*
 * Drives a session step by step: each step looks at which scene is up, does at most a little
 * there, lets time pass, and then checks the log and the clock. What is known of the current match
 * is kept between steps and handed out once at its end. Derived players only fill in the hooks,
 * such as TakeTurn, and leave the order of things to this loop.
 */
#include "playtest/Player.h"

#include "game/kit/GameplayPause.h"
#include "playtest/Arguments.h"
#include "playtest/GoodPlayer.h"
#include "playtest/NaivePlayer.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

/// In seconds: between two looks at the screen, between two deeds, and for reading a popup.
constexpr float kWatching = 0.25f, kThinking = 0.6f, kReading = 1;
/// No wave and no visit to the menu takes this many seconds.
constexpr double kStall = 240;

}  // namespace

std::optional<MatchResult> Player::Step() {
    std::optional<MatchResult> result;
    if (Sight::IsInMatch()) {
        result = StepInMatch();
    } else if (Sight::IsInMenu()) {
        StepInMenu();
    }
    // While neither scene is up, as during loading, this wait is all that a step does.
    hands.Wait(kWatching);
    session.CheckLog();
    WatchForStall();
    return result;
}

std::optional<MatchResult> Player::PlayUntil(const std::function<bool()>& done) {
    // The condition is asked before the first step, so nothing is played if it holds already.
    while (!done()) {
        if (const auto result = Step()) return result;
    }
    return std::nullopt;
}

void Player::StepInMenu() {
    // A match that was left without its end being seen is forgotten, so the next one starts a
    // fresh record.
    match.reset();
    hands.Wait(kReading);
    if (hands.FollowTutorial() || hands.TryTap("RuneClose") || hands.TryTap("TalentClose")) return;
    SpendGems();
    // Without the button the tab is tapped, and the next step looks for the button again.
    if (!hands.TryTap("BattleButton")) hands.TryTap("BattleTab");
}

std::optional<MatchResult> Player::StepInMatch() {
    if (Sight::Shows("GameOver")) {
        // The result has been handed out already, or the match was never followed, so all that is
        // left is to go home.
        if (!match) {
            hands.TryTap("ToMenu");
            return std::nullopt;
        }
        // A win moves the arena number on: a match begun in arena 4 is won if the number now reads
        // 5. That is why the arena is noted at the start.
        match->won = Sight::ArenaNumber() > match->arena;
        // The index counts from 0, so a loss at index 6 means six completed waves, while a win at
        // index 9 adds the last one and gives ten.
        match->waves = Sight::WaveIndex() + (match->won ? 1 : 0);
        match->kingHealth = Sight::KingHealth();
        match->seconds = Sight::Now() - matchStart;
        return std::exchange(match, std::nullopt);
    }
    if (!match) {
        match = {.arena = Sight::ArenaNumber()};
        matchStart = Sight::Now();
        BeginMatch();
    }

    if (hands.DismissAnnouncement()) return std::nullopt;
    if (Hands::CanTap("Boost0")) {
        hands.Wait(kReading);
        hands.TryTap(fmt::format("Boost{}", ChooseBoost()));
    } else if (!hands.FollowTutorial() && !GameplayPause::IsPaused() && Sight::WaveIndex() >= 0) {
        // A popup may have come between opening the drawer and closing it.
        if (hands.TryTap("CloseUpgrades") || TakeTurn()) hands.Wait(kThinking * random.Range(0.5f, 1.5f));
    }
    return std::nullopt;
}

void Player::WatchForStall() {
    const auto seen = Sight::IsInMatch() ? std::optional{Sight::WaveIndex()} : std::nullopt;
    // The clock starts anew when the wave or the scene changes, when it has not been set, and when
    // time has run backwards, as it does after another launch.
    if (std::exchange(wave, seen) != seen || waveStart == 0 || waveStart > Sight::Now()) waveStart = Sight::Now();
    if (Sight::Now() - waveStart < kStall) return;
    // Fail does not return, so the wave below is read only when there is one.
    if (!wave) session.Fail("stalled outside a match");
    session.Fail(fmt::format("stalled in arena {}, wave {}, with {} enemies", Sight::ArenaNumber(), *wave + 1,
                             Sight::EnemyCount()));
}

std::unique_ptr<Player> MakePlayer(std::string_view name, Session& session) {
    if (name == "good") return std::make_unique<GoodPlayer>(session);
    if (name == "naive") return std::make_unique<NaivePlayer>(session);
    if (name == "idle") return std::make_unique<Player>(session);
    throw UsageError{"the players are good, naive and idle"};
}

}  // namespace Playtest
