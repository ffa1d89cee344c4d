#pragma once

#include "game/kit/LookAtTransform.h"
#include "game/units/towers/ProjectileAnimationBridge.h"

namespace Orvane::Valdrost {

/// The working parts of the model that a tower shows at one level. It sits on that model's object.
class TowerUpgradeComponentHolder final : public Component {
public:
    TowerUpgradeComponentHolder(Animator& inAnimator, LookAtTransform& inPivot, SceneObject& inMuzzle,
                                ProjectileAnimationBridge& inBridge)
        : animator(inAnimator), rotationPivot(inPivot), muzzle(inMuzzle), bridge(inBridge) {}

    /// The part that aims.
    SceneObject& TowerFacingObject() const { return rotationPivot.rotateTransform; }

    Animator& animator;
    LookAtTransform& rotationPivot;
    /// Where shots, flames and bolts leave from.
    SceneObject& muzzle;
    ProjectileAnimationBridge& bridge;
};

}  // namespace Orvane::Valdrost
