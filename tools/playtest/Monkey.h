#pragma once

#include "platform/core/Random.h"
#include "platform/ui/Control.h"
#include "playtest/Hands.h"

namespace Playtest {

/// Touches a launched session at random, mostly on live controls, tiles and towers, with up to three fingers, while
/// frames come unevenly and the window changes size. It has just enough sense to get on with the game.
class Monkey {
public:
    Monkey(Session& inSession, std::uint64_t seed) : session(inSession), hands(inSession), random(seed) {}

    /// For about that long. It may stop anywhere: with fingers down, or behind the loading screen.
    void Play(float seconds);

private:
    static constexpr int kFingers = 3;

    void DoSomething();

    // Deeds
    void GetOn();
    void TapControl();
    void TapTwoControls();
    void TapAnything() { Tap(AnyTarget()); }
    void Build();
    void Trade();
    void Shop();
    void Swipe() { Drag(AnyTarget(), AnyTarget()); }
    void Pinch();
    void Flail();
    void Watch();
    void ChangeDevice();

    // Gestures, which are cut short when the time is up
    void Wait(float seconds);
    void RunFrame();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void LiftFingers();

    // Targets
    /// One that a finger can reach, and whose name begins so. Those that leave the match are rarely picked.
    std::optional<Vec2> AnyControl(std::string_view prefix = {});
    Vec2 AnyTile();
    Vec2 AnyPoint();
    Vec2 AnyTarget();

    bool OneIn(int count) { return random.Below(count) == 0; }

    Session& session;
    Hands hands;
    Random random;
    double end = 0;
};

}  // namespace Playtest
