#pragma once

#include "game/kit/EventPayload.h"
#include "platform/core/Curve.h"
#include "platform/input/Input.h"

class BoxCollider;
class FollowCamera;

namespace Orvane::Valdrost {

/// Sits on the rig that the camera follows. One finger pans the rig and two zoom the camera. The rig stays inside
/// the pan box, which grows as the player zooms in, and stands still while a tower is dragged.
class PanPinchHelper final : public Component {
public:
    struct Settings {
        float panSpeed = 0;
        /// The follow offset's factors for z and y, over the zoom value: 0 is closest, and 1 the starting view.
        Curve chaseCurve;
        Curve lookDownCurve;
        FollowCamera& followRef;
    };

    explicit PanPinchHelper(Settings inSettings) : settings(std::move(inSettings)) {}

    /// Zooms right out, to a new starting view.
    void Reframe(Vec3 followOffset, float panSpeed);

private:
    void OnWake() override;
    void OnAfterFrame(float deltaTime) override;

    void OnFingerDown() { ++fingersTouching; }
    void OnFingerUp();
    void HandleGesture(std::span<const Finger> fingers);
    void OnPanColliderActive(EventPayload arg);
    void StopPan() { canPan = false; }
    void StartPan() { canPan = true; }
    void Zoom(float trackValue);

    Settings settings;
    Handle<BoxCollider> panStopCollider;
    float maxZoomPanDelta = 0;
    /// The follow offset's y and z in the starting view.
    Vec2 startZoomStartEnd{0};
    float currentTrackValue = 1;

    Vec2 touchDelta{0};
    float zoomDelta = 1;
    int fingersTouching = 0;
    bool canPan = true;
};

}  // namespace Orvane::Valdrost
