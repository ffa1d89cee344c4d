#pragma once

#include "platform/core/Curve.h"
#include "platform/visual/Pose.h"

#include <string>
#include <vector>

/// The keys of one target, a model's part or a piece of the interface, over one state.
struct Track {
    struct Key {
        /// From 0 to 1 over the state.
        float at;
        Vec3 value;
    };

    std::string target;
    /// Shapes the way from each key to the next.
    Ease ease = Ease::InOutQuad;
    std::vector<Key> move, turn, scale, alpha;

    Pose Sample(float progress) const;
};

/// One clip, and what follows it.
struct AnimationState {
    struct Event {
        std::string name;
        /// From 0 to 1 over the state.
        float at;
    };

    std::string name;
    float seconds = 1;
    bool loops = false;
    /// The state that follows one that does not loop; -1 holds its last pose.
    int next = -1;
    /// A looping state that is mixed in as the float `blendParameter` goes from 0 to 1; -1 for none.
    int blendWith = -1;
    std::string blendParameter;
    std::vector<Track> tracks;
    std::vector<Event> events;

    Pose Sample(std::string_view target, float progress) const;
    /// The index of the target's track, or -1.
    int FindTrack(std::string_view target) const;
};

/// The states of an animator. It starts in the first, and a trigger starts the state of the same name.
struct Rig {
    std::vector<AnimationState> states;

    /// -1 when there is none.
    int FindState(std::string_view name) const;
};
