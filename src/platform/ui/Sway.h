#pragma once

#include "platform/scene/Component.h"

namespace ui {

struct SwaySettings {
    float period = 2;
    /// How far it swings each way: in canvas units, and as a share of its size.
    Vec2 travel{0};
    float pulse = 0;
    /// Degrees a second, clockwise.
    float spin = 0;
};

/// Keeps a decoration alive: an endless bob, pulse or spin. It owns its object's local transform.
class Sway final : public Component {
public:
    explicit Sway(const SwaySettings& inSettings) : settings(inSettings) {}

private:
    void OnWake() override { SetPhase(Phase::Tweens, true); }
    void OnAdvance(float deltaTime) override;

    SwaySettings settings;
    float turn = 0;
    float degrees = 0;
};

}  // namespace ui
