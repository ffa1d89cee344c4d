/*
 * Turns finger gestures into movement of the rig and into the camera's follow offset. The input
 * callbacks store the finger count, drag and pinch, and the update after the frame applies them
 * once a pan box has been announced. `Zoom` works out the offset from the starting view and the
 * two curves, so `Reframe` must set that view first.
 */
#include "game/battlefield/PanPinchHelper.h"

#include "game/battlefield/OnPanColliderActive.h"
#include "game/kit/Utilities.h"
#include "platform/visual/FollowCamera.h"

namespace Orvane::Valdrost {

void PanPinchHelper::OnWake() {
    Input& input = Service<Input>();
    input.fingerDown.Add(Bind(*this, &PanPinchHelper::OnFingerDown));
    input.fingerUp.Add(Bind(*this, &PanPinchHelper::OnFingerUp));
    input.gesture.Add(Bind(*this, &PanPinchHelper::HandleGesture));
    Reframe(settings.followRef.FollowOffset(), settings.panSpeed);

    using enum EventID;
    EventController::StartListening(CAMERA_COLLIDERS_ACTIVE, Bind(*this, &PanPinchHelper::OnPanColliderActive));
    EventController::StartListening(EVENT_TOWER_SELECTED, Bind(*this, &PanPinchHelper::StopPan));
    EventController::StartListening(EVENT_TOWER_INVALID_PLACEMENT, Bind(*this, &PanPinchHelper::StartPan));
    EventController::StartListening(EVENT_TOWER_PLACED, Bind(*this, &PanPinchHelper::StartPan));
}

void PanPinchHelper::Reframe(Vec3 followOffset, float panSpeed) {
    startZoomStartEnd = {followOffset.y, followOffset.z};
    settings.panSpeed = panSpeed;
    Zoom(1);
}

void PanPinchHelper::OnFingerUp() {
    // Stops at 0, so a finger that was already down before this component listened cannot upset
    // the count.
    fingersTouching = std::max(0, fingersTouching - 1);
    if (fingersTouching > 0) return;
    // Back to neutral, or the last gesture would be applied again in later frames.
    zoomDelta = 1;
    touchDelta = Vec2{0};
}

void PanPinchHelper::HandleGesture(std::span<const Finger> fingers) {
    zoomDelta = PinchScale(fingers);
    touchDelta = ScreenDelta(fingers);
}

void PanPinchHelper::OnPanColliderActive(EventPayload arg) {
    const auto& area = arg.As<PanArea>();
    panStopCollider = area.boxCollider;
    maxZoomPanDelta = area.maxZoomPanDiff;
}

void PanPinchHelper::OnAfterFrame(float deltaTime) {
    if (!panStopCollider) return;
    // With a `maxZoomPanDelta` of 0.2, the box has scale 0.2 at track value 1, 0.7 at 0.5, and
    // full size from 0.2 down.
    panStopCollider->Object().SetLocalScale(Vec3{Clamp01(1 - currentTrackValue + maxZoomPanDelta)});
    if (!canPan || (fingersTouching > 0 && Utilities::IsPointerOverUIObject(SceneObject::kUntagged))) return;

    Vec3 position = Position();
    if (fingersTouching == 1) position -= Vec3{touchDelta.x, 0, touchDelta.y} * settings.panSpeed * deltaTime;
    // A pinch scale of 1.1 takes the track value from 1 to 0.9, which is closer in.
    if (fingersTouching == 2 && zoomDelta != 1) Zoom(currentTrackValue - (zoomDelta - 1));
    // Clamps even with no finger down, because the box may have shrunk past the rig.
    Object().SetPosition(Flat(panStopCollider->WorldBounds().ClosestPoint(position)));
    // The camera was made before its rig, so it has had its turn in this frame.
    settings.followRef.SetFollowOffset(settings.followRef.FollowOffset());
}

void PanPinchHelper::Zoom(float trackValue) {
    currentTrackValue = Clamp01(trackValue);
    settings.followRef.SetFollowOffset({0, startZoomStartEnd.x * settings.lookDownCurve.Evaluate(currentTrackValue),
                                        startZoomStartEnd.y * settings.chaseCurve.Evaluate(currentTrackValue)});
}

}  // namespace Orvane::Valdrost
