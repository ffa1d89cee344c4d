#include "platform/physics/Shape.h"

#include <cmath>

namespace {

constexpr float kTouching = 1e-3f;
constexpr int kMaxAdvances = 32;

}  // namespace

Vec3 Shape::ClosestPoint(Vec3 point) const {
    return MoveTowards(Bounds{centre, extents}.ClosestPoint(point), point, radius);
}

std::optional<float> Shape::Sweep(Vec3 motion, const Shape& other) const {
    const Bounds core{other.centre, extents + other.extents};
    const float reach = radius + other.radius;

    // The sum is convex, so the mover can always advance to the plane that faces it at the nearest point.
    float done = 0;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const Vec3 position = centre + motion * done;
        const Vec3 toCore = core.ClosestPoint(position) - position;
        const float distance = glm::length(toCore);
        if (distance - reach <= (advance == 0 ? 0 : kTouching)) return done;

        const float approach = glm::dot(motion, toCore) / distance;
        if (!(approach > 0)) break;
        done += (distance - reach) / approach;
        if (done > 1) break;
    }
    return std::nullopt;
}
