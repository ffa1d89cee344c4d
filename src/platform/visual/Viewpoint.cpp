/*
 * Converts between the world and the picture; Unproject undoes Project as long as the depth is not
 * near 0.
 */
#include "platform/visual/Viewpoint.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

Vec2 Viewpoint::HalfExtent() const { return Vec2{aspect, 1} * std::tan(glm::radians(lens.fieldOfView) / 2); }

Vec3 Viewpoint::Project(Vec3 world) const {
    const Vec3 local = glm::conjugate(rotation) * (world - position);
    // A point level with the eye has no place in the picture, and dividing by its depth would blow
    // up. It gets the centre and depth 0.
    if (std::abs(local.z) < 1e-6f) return {0.5f, 0.5f, 0};
    return {Vec2{local} / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Viewpoint::Unproject(Vec3 viewport) const {
    return position + rotation * (Vec3{(Vec2{viewport} * 2.0f - 1.0f) * HalfExtent(), 1} * viewport.z);
}

Mat4 Viewpoint::Matrix() const {
    return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}
