#pragma once

#include "game/combat/LivingTarget.h"

namespace Orvane::Valdrost {

/// Moves the shot on its object toward a target.
class ProjectileMotionBase : public Component {
public:
    /// `onReached` is called once, by a motion that has an end.
    virtual void Fire(SceneObject& inTarget, float inSpeed, const Action& /*onReached*/) {
        target = AimPoint{inTarget};
        speed = inSpeed;
        targetPosition = inTarget.Position();
    }

    /// It flies on to where the target last was.
    void RemoveTarget() { target = {}; }
    /// The living combatant that it is homing on, or null.
    IDamageable* HomingOn() const { return target.Owner(); }

protected:
    AimPoint target;
    float speed = 0;
    Vec3 targetPosition{0};
};

}  // namespace Orvane::Valdrost
