/*
 * Turns a part a little towards its target each frame, in two stages: a capped turn, then a blend.
 */
#include "game/kit/LookAtTransform.h"

namespace Orvane::Valdrost {

void LookAtTransform::SetOrRemoveTarget(Handle<SceneObject> inTarget, float inSpeed) {
    target = inTarget;
    speed = inSpeed;
}

void LookAtTransform::Turn(SceneObject& part, Vec3 point, bool lockY, float blend) {
    constexpr float kLargestTurn = 1;
    const Vec3 wanted = point - part.Position();
    const Vec3 turned = RotateTowards(part.Forward(), lockY ? Flat(wanted) : wanted, kLargestTurn);
    part.SetRotation(BlendRotation(part.Rotation(), LookRotation(turned), blend));
}

// The blend grows with the frame's length: speed 5 over 0.02 seconds gives 0.1.
void LookAtTransform::OnFrame(float deltaTime) {
    if (target) Turn(rotateTransform, target->Position(), lockY, speed * deltaTime);
}

}  // namespace Orvane::Valdrost
