#include "platform/ui/Window.h"

#include "platform/core/Curve.h"

namespace ui {

namespace {

constexpr float kOpenSeconds = 0.22f;
constexpr float kCloseSeconds = 0.12f;
constexpr float kClosedScale = 0.75f;

}  // namespace

Window& Window::AddTo(Rect& whole, Rect& body) {
    whole.SetVisible(false);
    return whole.Object().Add<Window>(whole, body);
}

void Window::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    whole.interactive = on;
    if (on) whole.SetVisible(true);
    ShowProgress();
    SetPhase(Phase::Tweens, true);
    (on ? turnedOn : turnedOff).Raise();
}

void Window::OnAdvance(float deltaTime) {
    progress = Clamp01(progress + deltaTime / (on ? kOpenSeconds : -kCloseSeconds));
    ShowProgress();
    if (progress != (on ? 1 : 0)) return;
    SetPhase(Phase::Tweens, false);
    whole.SetVisible(on);
}

void Window::ShowProgress() {
    whole.SetOpacity(Eased(Ease::OutCubic, progress));
    // For the eye only: the buttons are where they will be from the first frame on.
    body.squash = std::lerp(kClosedScale, 1.0f, Eased(Ease::OutBack, progress));
}

}  // namespace ui
