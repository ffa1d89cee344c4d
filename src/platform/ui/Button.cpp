/*
 * Drives the squash from `recovery`: a press resets it to 0, and after the release `OnAdvance`
 * carries it back to 1, then stops its own updates.
 */
#include "platform/ui/Button.h"

#include "platform/core/Curve.h"

namespace ui {

namespace {

constexpr float kRecoverySeconds = 0.18f;

}  // namespace

Button::Button(Action onClick, float inPressedScale) : pressedScale(inPressedScale) {
    if (onClick) clicked.Add(std::move(onClick));
}

void Button::SetInteractable(bool value) {
    Control::SetInteractable(value);
    Element().SetGrey(value ? 0 : 1);
}

void Button::OnPointerDown(const Finger&) { SetPressed(true); }

void Button::OnPointerUp(const Finger&) { SetPressed(false); }

void Button::OnDisable() {
    pressed = false;
    recovery = 1;
    Element().squash = 1;
}

void Button::SetPressed(bool value) {
    pressed = value;
    if (pressed) recovery = 0;
    // Needed for a press too: one advance applies the pressed scale, then the phase goes off until
    // the release.
    SetPhase(Phase::Tweens, true);
}

void Button::OnAdvance(float deltaTime) {
    // 0.09 seconds after the release, `recovery` is 0.5.
    if (!pressed) recovery = Clamp01(recovery + deltaTime / kRecoverySeconds);
    Element().squash = std::lerp(pressedScale, 1.0f, Eased(Ease::OutBack, recovery));
    if (pressed || recovery == 1) SetPhase(Phase::Tweens, false);
}

}  // namespace ui
