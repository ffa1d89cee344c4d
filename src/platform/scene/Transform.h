#pragma once

#include "platform/core/Math.h"

/// Scales, then turns, then moves.
struct Transform {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    /// The point that `Apply` takes to `point`; 0 along an axis that is scaled to nothing.
    Vec3 Undo(Vec3 point) const;
    /// `child`, seen from outside this transform. Scales multiply by axis: nothing is ever sheared.
    Transform operator*(const Transform& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
    Mat4 Matrix() const;
};
