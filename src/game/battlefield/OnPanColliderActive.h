#pragma once

#include "game/kit/EventController.h"
#include "platform/physics/Collider.h"

namespace Orvane::Valdrost {

/// The payload of `CAMERA_COLLIDERS_ACTIVE`.
struct PanArea {
    /// How much of the box can be used in the starting view.
    float maxZoomPanDiff;
    BoxCollider& boxCollider;
};

/// Announces the box that the camera's rig stays in.
class OnPanColliderActive final : public Component {
public:
    explicit OnPanColliderActive(const PanArea& inArea) : area(inArea) {}

private:
    void OnStart() override { EventController::TriggerEvent(EventID::CAMERA_COLLIDERS_ACTIVE, area); }

    PanArea area;
};

}  // namespace Orvane::Valdrost
