#pragma once

// World space is left-handed: x to the right, y up, z forward (away from the player).
// Screen space is in pixels from the bottom left corner, y up.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <numbers>
#include <optional>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline float SquaredDistance(Vec3 a, Vec3 b) { return SquaredLength(a - b); }

/// The vector laid on the ground.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

bool IsFinite(Vec3 v);

/// The unit vector, or zero for one too short to have a direction.
Vec3 NormalizedOrZero(Vec3 v);

/// Steps toward `to` by at most `maxDistance`, landing on it when it is closer.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Turns `from` toward `to` by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians);

/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Degrees about z, then x, then y.
Quat EulerRotation(Vec3 degrees);

/// Normalised linear blend along the shorter way; `t` is clamped to 0..1.
Quat BlendRotation(Quat from, Quat to, float t);

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the level plane at `height`, if that lies ahead.
    std::optional<Vec3> HitLevelPlane(float height = 0) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 centre{0};
    Vec3 extents{0};

    Vec3 Min() const { return centre - extents; }
    Vec3 Max() const { return centre + extents; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
};
