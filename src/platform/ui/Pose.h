#pragma once

#include "platform/ui/Placement.h"

#include <glm/mat2x2.hpp>

namespace ui {

/// An element as it appears on the screen, after everything above it has had its say.
struct Pose {
    /// In screen pixels.
    Vec2 centre{0};
    /// From the element's units to pixels.
    glm::mat2 axes{1};
    /// In the element's units.
    Vec2 size{0};
    /// The part of the screen that it may show in.
    Box clip;
    float opacity = 1;
    float grey = 0;

    /// The element's own rectangle in its own units, which are measured from its centre.
    Box Area() const { return {Vec2{0}, size}; }
    Vec2 ToScreen(Vec2 point) const { return centre + axes * point; }
    /// Nothing when the element is scaled flat.
    std::optional<Vec2> FromScreen(Vec2 point) const;
    /// Pixels to a unit, along each of the element's axes.
    Vec2 Scale() const { return {glm::length(axes[0]), glm::length(axes[1])}; }
    /// The upright box around it, in pixels.
    Box OnScreen() const { return {centre, glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y}; }
    bool Covers(Vec2 screenPoint) const;
};

}  // namespace ui
