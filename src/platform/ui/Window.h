#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/Arming.h"

namespace ui {

/// Turns its object's element on and off with a transition: the whole fades while `body` springs up or shrinks.
/// It begins off, with its object inactive. While it closes, it swallows touches and none of its controls work.
class Window final : public Component {
public:
    /// Adds a window to `whole`, and hides that.
    static Window& AddTo(Rect& whole, Rect& body);

    Window(Rect& inWhole, Rect& inBody) : whole(inWhole), body(inBody) {}

    /// Raised as it shows and as it goes, not at the end of the transition.
    Signal<> turnedOn, turnedOff;

    /// For a window that opens by itself rather than at the player's tap. While a finger is down it waits, so that
    /// no touch or drag under way ends on it or is cut short; once it shows, its body is armed only after a moment.
    void OpensBySelf();

    /// Whether it shows, or is on its way to. One that waits for the fingers to lift is not on yet.
    bool IsOn() const { return shown; }
    /// Turned on, but waiting for the fingers to lift.
    bool IsWaiting() const { return on && !shown; }
    /// Off, and done going.
    bool IsClosed() const { return !on && progress == 0; }
    /// Does nothing, and tells nobody, when it is in that state already.
    void SetOn(bool value);
    void TurnOn() { SetOn(true); }
    void TurnOff() { SetOn(false); }

private:
    void OnAdvance(float deltaTime) override;
    void ShowWhenNoFingerIsDown();
    void Show(bool value);
    void ShowProgress();

    Rect& whole;
    Rect& body;
    Arming* arming = nullptr;
    /// As it was last asked to be.
    bool on = false;
    bool shown = false;
    /// From 0, closed, to 1, open.
    float progress = 0;
};

}  // namespace ui
