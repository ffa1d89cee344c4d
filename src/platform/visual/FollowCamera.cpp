/*
 * Places the object at its target's position plus a world-space offset and turns it toward the
 * target.
 */
#include "platform/visual/FollowCamera.h"

void FollowCamera::SetFollowOffset(Vec3 value) {
    offset = value;
    Follow();
}

void FollowCamera::Follow() {
    if (!target) return;
    // Moves before turning, because the direction to look in depends on the new position.
    Object().SetPosition(target->Position() + offset);
    Object().LookAt(target->Position());
}
