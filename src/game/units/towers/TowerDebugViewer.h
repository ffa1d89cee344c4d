#pragma once

#include "platform/physics/Collider.h"
#include "platform/visual/GroundDecal.h"

namespace Orvane::Valdrost {

/// A tower's range disc. Every tower shows it while a new one is dragged, the new one included.
class TowerDebugViewer final : public Component {
public:
    /// The disc has a radius of 1 before it is sized.
    TowerDebugViewer(const SphereCollider& inRadiusCollider, SceneObject& inDrawer)
        : towerAttackRadiusCollider(inRadiusCollider), AttackRadiusDrawer(inDrawer) {}

    /// Sizes the disc to the range as it is now, and shows or hides it.
    void SetShown(bool shown);
    bool IsShown() const { return AttackRadiusDrawer.IsActiveSelf(); }

private:
    void OnStart() override;
    void Show();
    void SetLook(DecalShape shape, float opacity);
    void Hide() { SetShown(false); }

    const SphereCollider& towerAttackRadiusCollider;
    SceneObject& AttackRadiusDrawer;
};

}  // namespace Orvane::Valdrost
