/*
 * Vector and rotation helpers that give degenerate input, such as zero or parallel vectors, a
 * defined result instead of dividing by zero.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace {

constexpr float kTiny = 0.00001f;

// Crossing with a nearly parallel axis would leave almost no length to normalise, so a steep
// vector is crossed with `kRight`.
Vec3 AnyPerpendicular(Vec3 unit) { return glm::normalize(glm::cross(unit, std::abs(unit.y) < 0.9f ? kUp : kRight)); }

}  // namespace

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3 NormalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const Vec3 start = NormalizedOrZero(from);
    const Vec3 goal = NormalizedOrZero(to);
    if (start == Vec3{0} || goal == Vec3{0}) return from;
    // Rounding can push the dot product just past 1, where `acos` gives NaN.
    if (std::acos(std::clamp(glm::dot(start, goal), -1.0f, 1.0f)) <= maxRadians) return goal * glm::length(from);

    Vec3 axis = NormalizedOrZero(glm::cross(start, goal));
    // Straight behind: any way round will do, so keep a level direction level.
    if (axis == Vec3{0}) axis = glm::cross(AnyPerpendicular(start), start);
    return glm::angleAxis(maxRadians, axis) * from;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = NormalizedOrZero(forward);
    if (z == Vec3{0}) return kNoRotation;
    // Zero when `forward` runs along `up`; any sideways axis then serves.
    Vec3 x = NormalizedOrZero(glm::cross(up, z));
    if (x == Vec3{0}) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat EulerRotation(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor turns first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat BlendRotation(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; the sign decides which way round the
    // blend goes.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

std::optional<Vec3> Ray::HitLevelPlane(float height) const {
    if (std::abs(direction.y) < kTiny) return std::nullopt;
    // From height 10 with direction.y -0.5, the ground is (0 - 10) / -0.5 = 20 away.
    const float distance = (height - origin.y) / direction.y;
    if (distance <= 0) return std::nullopt;
    return At(distance);
}
