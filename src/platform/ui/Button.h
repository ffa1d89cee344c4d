#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// A control that squashes under the finger and reports a tap. It turns grey while it is not interactable.
class Button : public Control {
public:
    /// `inPressedScale` is 1 for a button that should not move, such as a backdrop.
    explicit Button(Action onClick = {}, float inPressedScale = 0.92f);

    Signal<> clicked;

    void SetInteractable(bool value) override;

protected:
    void OnPointerDown(const Finger& finger) override;
    void OnPointerUp(const Finger& finger) override;
    void OnPointerLost() override { SetPressed(false); }
    void OnTap() override { clicked.Raise(); }
    void OnDisable() override;

private:
    void SetPressed(bool value);
    void OnAdvance(float deltaTime) override;

    float pressedScale;
    bool pressed = false;
    /// From 0, fully pressed, to 1, at rest.
    float recovery = 1;
};

}  // namespace ui
