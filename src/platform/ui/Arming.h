#pragma once

#include "platform/ui/Rect.h"

namespace ui {

/// Keeps an element that appears by itself, not at the player's tap, from catching a touch that was meant for what
/// lay there a moment before. For its first moments the controls under it do nothing, and its buttons look
/// inactive until they accept. A touch that lands meanwhile works nothing, even after.
class Arming final : public Component {
public:
    static constexpr float kSeconds = 0.5f;

    explicit Arming(Rect& inElement) : element(inElement) {}

    /// From the moment it appears.
    void Start();
    /// At once, as when it goes.
    void Stop() { Settle(0); }
    bool IsArmed() const { return left <= 0; }

private:
    void OnAdvance(float deltaTime) override { Settle(left - deltaTime); }
    void Settle(float secondsLeft);

    Rect& element;
    float left = 0;
};

}  // namespace ui
