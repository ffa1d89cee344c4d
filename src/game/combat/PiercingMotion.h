#pragma once

#include "game/combat/ProjectileMotionBase.h"

namespace Orvane::Valdrost {

/// A level flight toward the target and on past it, which never ends by itself.
class PiercingMotion final : public ProjectileMotionBase {
public:
    void Fire(SceneObject& inTarget, float inSpeed, const Action& /*onReached*/) override {
        ProjectileMotionBase::Fire(inTarget, inSpeed, {});
        motionDirection = NormalizedOrZero(Flat(targetPosition - Position()));
        Object().SetRotation(LookRotation(motionDirection));
    }

private:
    void OnDisable() override { motionDirection = Vec3{0}; }
    void OnFrame(float deltaTime) override { Object().SetPosition(Position() + motionDirection * speed * deltaTime); }

    Vec3 motionDirection{0};
};

}  // namespace Orvane::Valdrost
