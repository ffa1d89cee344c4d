#pragma once

#include "platform/ui/Button.h"

/// A button that also reports the moments at which it is pressed and let go.
class PointerButton final : public ui::Button {
public:
    using PointerButtonEvent = Signal<const Finger&>;
    using Button::Button;

    PointerButtonEvent onPointerDown;
    PointerButtonEvent onPointerUp;

private:
    void OnPointerDown(const Finger& finger) override {
        Button::OnPointerDown(finger);
        if (IsUsable()) onPointerDown.Raise(finger);
    }

    void OnPointerUp(const Finger& finger) override {
        Button::OnPointerUp(finger);
        if (IsUsable()) onPointerUp.Raise(finger);
    }
};
