/*
 * Passes the offset carried by each camera adjustment event on to a follow camera, but only while
 * the component is enabled. The camera is held by reference and must outlive it.
 */
#pragma once

#include "game/kit/EventController.h"
#include "platform/visual/FollowCamera.h"

namespace Orvane::Valdrost {

/// Gives the camera the framing that the level announces.
class CameraOffsetAdjuster final : public Component {
public:
    explicit CameraOffsetAdjuster(FollowCamera& inFollowCamera) : followCamera(inFollowCamera) {}

private:
    void OnEnable() override {
        subscriptions.Listen(EventID::EVENT_CAMERA_ADJUSTMENT, Bind(*this, &CameraOffsetAdjuster::AdjustFollowCamera));
    }
    void OnDisable() override { subscriptions.Clear(); }

    void AdjustFollowCamera(EventPayload arg) {
        // An event without a payload leaves the offset alone; any other must carry a Vec3.
        if (!arg.IsEmpty()) followCamera.SetFollowOffset(arg.As<Vec3>());
    }

    FollowCamera& followCamera;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
