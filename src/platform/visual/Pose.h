#pragma once

#include "platform/core/Math.h"

#include <string_view>

/// How far one part, or one piece of the interface, is from its rest.
struct Pose {
    Vec3 move{0};
    /// Degrees, as `EulerRotation` takes them.
    Vec3 turn{0};
    Vec3 scale{1};
    /// For the interface; parts of models do not fade one by one.
    float alpha = 1;

    bool operator==(const Pose&) const = default;
};

/// Poses the parts of a model when it is drawn.
class IPoser {
public:
    /// `part` is the part's place among the model's parts.
    virtual Pose PoseOfPart(std::size_t part) const = 0;

protected:
    ~IPoser() = default;
};
