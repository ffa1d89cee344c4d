#pragma once

#include "playtest/Session.h"

namespace Bench {

using namespace Orvane::Valdrost;

/// One wave in one of the shipped arenas, which is counted from 1.
struct Scenario {
    int arena = 1;
    Wave wave;

    /// The authored wave with the most units, where it is played.
    static Scenario BusiestWave();
    /// That many of the busiest wave's kinds of enemy, one a frame, from all the gates of the largest arena.
    static Scenario Crowd(int enemies);
};

/// A real match, interface and all, in which a scenario's wave meets 60 towers of every type and level.
/// The wave's units, the towers and the king have health without end, so the field is at least as full as in any game.
class Battle {
public:
    explicit Battle(const Scenario& scenario);

    WindowlessHost& Host() { return session.Host(); }
    Playtest::Session& Session() { return session; }

    /// Runs the frames before the `frames` that have the most enemies on the field.
    static int FramesBeforePeak(const Scenario& scenario, int frames);
    /// Brings out a crowd in the same few seconds whatever its size, so that a larger one is only denser.
    void Muster();

    /// Counts the enemies that have come out, and those that have died or walked in.
    int Spawned() const { return tally.spawned; }
    int Gone() const { return tally.gone; }

private:
    struct Tally : Tracked {
        int spawned = 0, gone = 0;

        void OnSpawned() { ++spawned; }
        void OnGone() { ++gone; }
    };

    int unitCount;
    Content content;
    Tally tally;
    Playtest::Session session;
};

}  // namespace Bench
