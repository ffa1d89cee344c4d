#pragma once

#include "game/units/towers/ProjectileAnimationBridge.h"

namespace Orvane::Valdrost {

/// The working parts of the model that a tower shows at one level. It sits on that model's object.
class TowerUpgradeComponentHolder final : public Component {
public:
    TowerUpgradeComponentHolder(Animator& inAnimator, SceneObject& inFacingObject, SceneObject& inMuzzle,
                                ProjectileAnimationBridge& inBridge)
        : animator(inAnimator), TowerFacingObject(inFacingObject), muzzle(inMuzzle), bridge(inBridge) {}

    Animator& animator;
    /// The part that aims.
    SceneObject& TowerFacingObject;
    /// Where shots, flames and bolts leave from.
    SceneObject& muzzle;
    ProjectileAnimationBridge& bridge;
};

}  // namespace Orvane::Valdrost
