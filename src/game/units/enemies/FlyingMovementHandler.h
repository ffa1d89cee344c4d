#pragma once

#include "game/units/enemies/BaseMovementHandler.h"

namespace Orvane::Valdrost::Enemy {

/// The mover of an enemy that flies. It takes a short cut to the last bend of its route.
class FlyingMovementHandler final : public BaseMovementHandler {
public:
    using BaseMovementHandler::BaseMovementHandler;

    /// Within its attack range of where it is going.
    bool HasReachedDestination() const override;

private:
    void FollowPath(std::span<const Vec3> points) override;
    bool LooksBusy() const override;
    void OnIced() override;
};

}  // namespace Orvane::Valdrost::Enemy
