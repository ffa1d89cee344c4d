#pragma once

#include "platform/core/Math.h"

struct Lens {
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 30;
    float nearClip = 5;
    float farClip = 600;
};

/// The place, direction and lens from which a picture is taken.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Lens lens;
    /// Width over height.
    float aspect = 1;

    /// Half the width and height of what is seen at depth 1.
    Vec2 HalfExtent() const;
    /// To x and y from 0 to 1 across the picture, and the depth.
    Vec3 Project(Vec3 world) const;
    Vec3 Unproject(Vec3 viewport) const;
    /// From the world to clip space.
    Mat4 Matrix() const;
};
