#pragma once

#include "game/units/towers/DotAoETower.h"

class LineRenderer;

namespace Orvane::Valdrost {

/// Draws an area tower's beam from its muzzle to its target, while the tower attacks and the match is not paused.
class LaserVisualHandler final : public Component {
public:
    /// The beam's object is shown and hidden, and moved to the beam's end: hang sparks on it.
    LaserVisualHandler(DotAoETower& inTower, LineRenderer& inBeam) : dotAoETower(inTower), laserBeam(inBeam) {}

private:
    /// The beam stops this short of the middle of its target.
    static constexpr float kLaserBeamOffset = 0.5f;

    void OnWake() override;
    /// After the frame, when the turret and the target have moved.
    void OnAfterFrame(float deltaTime) override;
    void OnPauseToggled(EventPayload arg) { isPaused = arg.As<bool>(); }
    void OnAttackStatusChanged(bool attacking) { isAttacking = attacking; }

    DotAoETower& dotAoETower;
    LineRenderer& laserBeam;
    bool isAttacking = false;
    bool isPaused = false;
};

}  // namespace Orvane::Valdrost
