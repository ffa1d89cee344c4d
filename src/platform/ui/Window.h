#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/Rect.h"

namespace ui {

/// Turns its object's element on and off with a transition: the whole fades while `body` springs up or shrinks.
/// It begins off, with its object inactive. While it closes, it swallows touches and none of its controls work.
class Window final : public Component {
public:
    /// Adds a window to `whole`, and hides that.
    static Window& AddTo(Rect& whole, Rect& body);

    Window(Rect& inWhole, Rect& inBody) : whole(inWhole), body(inBody) {}

    /// Raised at once, not at the end of the transition.
    Signal<> turnedOn, turnedOff;

    bool IsOn() const { return on; }
    /// Does nothing, and tells nobody, when it is in that state already.
    void SetOn(bool value);
    void TurnOn() { SetOn(true); }
    void TurnOff() { SetOn(false); }

private:
    void OnAdvance(float deltaTime) override;
    void ShowProgress();

    Rect& whole;
    Rect& body;
    bool on = false;
    /// From 0, closed, to 1, open.
    float progress = 0;
};

}  // namespace ui
