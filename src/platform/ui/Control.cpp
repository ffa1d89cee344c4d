/*
 * Walks from the control's own object up through its parents, so one inert element disables every
 * control below it.
 */
#include "platform/ui/Control.h"

namespace ui {

bool Control::IsUsable() const {
    for (const SceneObject* holder = &Object(); holder; holder = holder->Parent()) {
        const Rect* element = holder->Find<Rect>();
        if (element && !element->interactive) return false;
    }
    return interactable && IsRunning();
}

}  // namespace ui
