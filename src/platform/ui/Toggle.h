#pragma once

#include "platform/ui/Button.h"

namespace ui {

/// A button that is on or off, and shows one of two elements accordingly. A tap flips it before `clicked` is raised.
class Toggle final : public Button {
public:
    Toggle(Rect& inOnLook, Rect& inOffLook) : onLook(inOnLook), offLook(inOffLook) { SetOn(false); }

    bool IsOn() const { return on; }
    /// Tells nobody.
    void SetOn(bool value) {
        on = value;
        onLook.SetVisible(on);
        offLook.SetVisible(!on);
    }

private:
    void OnTap() override {
        SetOn(!on);
        Button::OnTap();
    }

    Rect& onLook;
    Rect& offLook;
    bool on = false;
};

}  // namespace ui
