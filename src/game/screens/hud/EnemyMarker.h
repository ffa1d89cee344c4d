#pragma once

#include "game/kit/ObjectPooler.h"
#include "platform/ui/Image.h"

namespace Orvane::Valdrost {

/// A pooled badge at the edge of the view, with the portrait of an enemy that is beyond it.
class EnemyMarker final : public Component, public Helper::ObjectPooling::IPoolable {
public:
    /// `inPointer` is drawn pointing up.
    EnemyMarker(ui::Image& inPortrait, SceneObject& inPointer) : portrait(inPortrait), pointer(inPointer) {}

    void ReturnToPool() override { Helper::ObjectPooling::ObjectPooler::Instance()->ReturnToPool(Object()); }
    /// `arg` is the portrait, a `Sprite`.
    void OnInstantiate(EventPayload arg) override { portrait.sprite = arg.As<Sprite>(); }

    /// `position` is from the centre of its parent.
    void Place(Vec2 position, Vec2 towardEnemy) {
        Object().SetLocalPosition({position, 0});
        pointer.SetLocalRotation(glm::angleAxis(std::atan2(-towardEnemy.x, towardEnemy.y), kForward));
    }

private:
    ui::Image& portrait;
    SceneObject& pointer;
};

}  // namespace Orvane::Valdrost
