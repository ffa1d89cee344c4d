#pragma once

#include "game/catalog/FTUEData.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <map>

namespace Orvane::Valdrost {

/// How things stand with a step's target at this moment. Points and boxes are in screen pixels.
struct Sighting {
    enum class State {
        /// Not there yet, or under a popup. The overlay stands aside until it is.
        Hidden,
        InSight,
        /// The player has done it already, before a restart perhaps.
        Done,
        Impossible
    };

    State state = State::Hidden;
    std::optional<ui::Box> box;
    /// For a drag: where the finger should lift, and what it carries there.
    std::optional<Vec2> dragTo;
    Sprite carried;

    static Sighting Done() { return {State::Done}; }
    static Sighting Impossible() { return {State::Impossible}; }
    /// In sight when the element, which may be null, is visible and nothing but the tutorial lies over it.
    static Sighting Of(const ui::Rect* element);
    /// The same for a ball in the world.
    static Sighting OfWorld(Vec3 centre, float radius);
};

/// A scene's ways to find the targets that it has.
using TargetFinders = std::map<FTUETarget, std::function<Sighting()>>;

}  // namespace Orvane::Valdrost
