/*
 * Builds a transform's matrix and takes points back through it in reverse: the move comes off
 * first, then the turn, then the scale.
 */
#include "platform/scene/Transform.h"

Vec3 Transform::Undo(Vec3 point) const {
    Vec3 result = glm::conjugate(rotation) * (point - position);
    for (int axis = 0; axis < 3; ++axis) result[axis] = scale[axis] != 0 ? result[axis] / scale[axis] : 0;
    return result;
}

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}
