/*
 * Takes screen pixels back into an element's units, and tests hits with that.
 */
#include "platform/ui/Pose.h"

#include <glm/matrix.hpp>

namespace ui {

std::optional<Vec2> Pose::FromScreen(Vec2 point) const {
    if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
    return glm::inverse(axes) * (point - centre);
}

bool Pose::Covers(Vec2 screenPoint) const {
    const std::optional<Vec2> point = FromScreen(screenPoint);
    // The area is in the element's units, the clip in pixels.
    return point && Area().Contains(*point) && clip.Contains(screenPoint);
}

}  // namespace ui
