/*
 * Moves the content with the finger, and measures the finger's speed once a frame so that the
 * content can glide on after the release. Dragging, gliding and `Reveal` all go through
 * `ScrollBy`, which keeps the content within its limits.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Canvas.h"

namespace ui {

namespace {

/// The rate at which a glide dies away, a second.
constexpr float kFriction = 5;
constexpr float kRestingSpeed = 5;

}  // namespace

void ScrollView::Reveal(const Rect& element) {
    velocity = Vec2{0};
    ScrollBy(Element().ScreenCentre() - element.ScreenCentre());
}

void ScrollView::OnWake() {
    Control::OnWake();
    Element().clipsChildren = true;
}

void ScrollView::OnPointerDown(const Finger& finger) {
    held = true;
    // Begins at the start of the press, so the first move also makes up for the distance travelled
    // before the drag was recognised.
    fingerNow = fingerBefore = finger.startPosition;
    velocity = Vec2{0};
    SetPhase(Phase::Tweens, true);
}

void ScrollView::OnPointerMoved(const Finger& finger) {
    ScrollBy(finger.position - std::exchange(fingerNow, finger.position));
}

void ScrollView::OnAdvance(float deltaTime) {
    if (held) {
        const Vec2 moved = fingerNow - std::exchange(fingerBefore, fingerNow);
        // Each frame keeps 40% of the old speed, so a finger that rests before it lifts leaves
        // hardly any glide.
        if (deltaTime > 0) velocity = glm::mix(velocity, moved / deltaTime, 0.6f);
        return;
    }
    ScrollBy(velocity * deltaTime);
    velocity *= std::exp(-kFriction * deltaTime);
    if (glm::length(velocity) < kRestingSpeed) SetPhase(Phase::Tweens, false);
}

void ScrollView::ScrollBy(Vec2 pixels) {
    // Content 1000 high in a view 300 high hides 700, so y runs from 0 to 700. Content that fits
    // hides 0 and stays put.
    const Vec2 hidden = glm::max(content.Size() - Element().Size(), Vec2{0});
    const Vec2 wanted = Vec2{content.Object().LocalPosition()} + pixels / Canvas::PixelsPerUnit();
    content.Object().SetLocalPosition({glm::clamp(wanted, Vec2{-hidden.x, 0}, Vec2{0, hidden.y}), 0});
}

}  // namespace ui
