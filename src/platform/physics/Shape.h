#pragma once

#include "platform/core/Math.h"

/// An axis-aligned box, grown all round by a radius: a sphere has no extents, and a box no radius. Two shapes touch
/// where the centre of one lies in their sum, so one test serves every pair.
struct Shape {
    Vec3 centre{0};
    Vec3 extents{0};
    float radius = 0;

    Bounds OuterBounds() const { return {centre, extents + radius}; }
    Vec3 ClosestPoint(Vec3 point) const;

    bool Touches(const Shape& other) const {
        const Vec3 gap = glm::max(glm::abs(centre - other.centre) - extents - other.extents, 0.0f);
        return SquaredLength(gap) <= (radius + other.radius) * (radius + other.radius);
    }

    /// How much of `motion`, from 0 to 1, this shape can make before it touches `other`; nothing if it never does.
    std::optional<float> Sweep(Vec3 motion, const Shape& other) const;
};
