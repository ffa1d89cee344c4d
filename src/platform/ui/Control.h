#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Rect.h"

namespace ui {

/// Base of what a finger can work. It goes on an object that has a `Rect`, and makes that block the pointer.
/// A finger that lands on it stays with it until it lifts, wherever it goes.
class Control : public Component {
public:
    Rect& Element() const { return Object().Get<Rect>(); }

    bool IsInteractable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }
    /// Running, interactable and not under an element that has been made inert.
    bool IsUsable() const;

    /// Whether it takes over a finger that is dragged across the controls inside it.
    virtual bool TakesDrags() const { return false; }

protected:
    friend class Screen;

    void OnWake() override { Element().blocksPointer = true; }

    virtual void OnPointerDown(const Finger& /*finger*/) {}
    virtual void OnPointerMoved(const Finger& /*finger*/) {}
    virtual void OnPointerUp(const Finger& /*finger*/) {}
    /// Another control has taken the finger over.
    virtual void OnPointerLost() {}
    /// After `OnPointerUp`, when the finger lifted where it could still reach this control.
    virtual void OnTap() {}

private:
    bool interactable = true;
};

}  // namespace ui
