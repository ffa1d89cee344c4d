#include "platform/ui/Window.h"

#include "platform/core/Curve.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace ui {

namespace {

constexpr float kOpenSeconds = 0.22f;
constexpr float kCloseSeconds = 0.12f;
constexpr float kClosedScale = 0.75f;

bool IsAnyFingerDown() { return !Service<Input>().Fingers().empty(); }

}  // namespace

Window& Window::AddTo(Rect& whole, Rect& body) {
    whole.SetVisible(false);
    return whole.Object().Add<Window>(whole, body);
}

void Window::OpensBySelf() {
    if (!arming) arming = &body.Object().Add<Arming>(body);
}

void Window::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    // Asked after the input of the frame, it looks again in the input of the next, once the fingers have had
    // their say there: a release lets the card, the button or the drag under it finish first.
    if (on && arming && IsAnyFingerDown()) {
        return Service<World>().inputDue.AddOnce(Bind(*this, &Window::ShowWhenNoFingerIsDown));
    }
    Show(on);
}

void Window::ShowWhenNoFingerIsDown() {
    if (IsAnyFingerDown()) return;
    Service<World>().inputDue.Remove(Bind(*this, &Window::ShowWhenNoFingerIsDown));
    if (on) Show(true);
}

void Window::Show(bool value) {
    if (std::exchange(shown, value) == value) return;
    whole.interactive = shown;
    if (shown) whole.SetVisible(true);
    if (arming) shown ? arming->Start() : arming->Stop();
    ShowProgress();
    SetPhase(Phase::Tweens, true);
    (shown ? turnedOn : turnedOff).Raise();
}

void Window::OnAdvance(float deltaTime) {
    progress = Clamp01(progress + deltaTime / (shown ? kOpenSeconds : -kCloseSeconds));
    ShowProgress();
    if (progress != (shown ? 1 : 0)) return;
    SetPhase(Phase::Tweens, false);
    whole.SetVisible(shown);
}

void Window::ShowProgress() {
    whole.SetOpacity(Eased(Ease::OutCubic, progress));
    // For the eye only: the buttons are where they will be from the first frame on.
    body.squash = std::lerp(kClosedScale, 1.0f, Eased(Ease::OutBack, progress));
}

}  // namespace ui
