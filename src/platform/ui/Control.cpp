#include "platform/ui/Control.h"

namespace ui {

bool Control::IsUsable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const Rect* element = object->Find<Rect>();
        if (element && !element->interactive) return false;
    }
    return interactable && IsRunning();
}

}  // namespace ui
