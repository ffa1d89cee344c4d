#pragma once

#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost::Enemy {

/// The mover of an enemy that walks. Its agent keeps it off blocked tiles wherever there is a way round.
class GroundedMovementHandler final : public BaseMovementHandler {
public:
    using BaseMovementHandler::BaseMovementHandler;

private:
    void FollowPath(std::span<const Vec3> points) override { _agent.SetPath(points); }
    bool LooksBusy() const override { return _agent.Velocity() != Vec3{0}; }
    void OnIced() override { Controller.PlayIceHitFeedBack(); }
};

}  // namespace Orvane::Valdrost::Enemy
