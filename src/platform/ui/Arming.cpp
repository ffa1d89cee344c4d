#include "platform/ui/Arming.h"

#include "platform/ui/Button.h"

namespace ui {
namespace {

/// At the end of the wait, the buttons take their colour back over this long.
constexpr float kFadeSeconds = 0.15f;

void GreyButtons(const SceneObject& object, float grey) {
    const Button* button = object.Find<Button>();
    if (button && button->IsInteractable()) button->Element().SetGrey(grey);
    for (const auto& child : object.Children()) GreyButtons(*child, grey);
}

}  // namespace

void Arming::Start() {
    Settle(kSeconds);
    SetPhase(Phase::Tweens, true);
}

void Arming::Settle(float secondsLeft) {
    left = std::max(secondsLeft, 0.0f);
    element.interactive = IsArmed();
    GreyButtons(element.Object(), std::min(left / kFadeSeconds, 1.0f));
    if (IsArmed()) SetPhase(Phase::Tweens, false);
}

}  // namespace ui
