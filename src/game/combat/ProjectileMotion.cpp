#include "game/combat/ProjectileMotion.h"

#include "game/kit/Utilities.h"

namespace Orvane::Valdrost {

void ProjectileMotion::Fire(SceneObject& inTarget, float inSpeed, const Action& onReached) {
    ProjectileMotionBase::Fire(inTarget, inSpeed, {});
    onTargetReached = onReached;
    initialPosition = ghostPosition = Position();
    initialScale = Object().LocalScale();
    arcDelta = 0;
    Object().LookAt(targetPosition);
    if (!settings.isHoming) RemoveTarget();
}

void ProjectileMotion::OnFrame(float deltaTime) {
    if (!onTargetReached) return;
    if (const SceneObject* point = target.Get()) targetPosition = point->Position();
    if (!HasArrived()) Move(deltaTime);
    // Tested after the move as well: by the next frame a quick target may have run out of reach again.
    if (HasArrived()) std::exchange(onTargetReached, {})();
}

void ProjectileMotion::Move(float deltaTime) {
    const float swell = ScaleFactor();
    ghostPosition = MoveTowards(ghostPosition, targetPosition, speed * deltaTime);
    const Vec3 position = settings.isArc ? AdvanceAlongArc(deltaTime) : ghostPosition;

    Object().LookAt(position);
    Object().SetPosition(position);
    Object().SetLocalScale(initialScale * (swell + 1) * settings.scaleMax);
}

float ProjectileMotion::ScaleFactor() const {
    const float halfWay = glm::distance(initialPosition, Midpoint());
    if (halfWay <= 0) return 0;
    // A target that runs toward the shooter can leave the shot far beyond the middle.
    return Clamp01(std::abs(halfWay - glm::distance(ghostPosition, Midpoint())) / halfWay);
}

Vec3 ProjectileMotion::AdvanceAlongArc(float deltaTime) {
    arcDelta = std::min(arcDelta + speed * settings.arcSpeedOffset * deltaTime, 1.0f);
    return Utilities::GetPointOnBezierCurve(initialPosition, Midpoint() + kUp * settings.yMax, targetPosition,
                                            arcDelta);
}

}  // namespace Orvane::Valdrost
