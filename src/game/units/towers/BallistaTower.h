#pragma once

#include "game/units/towers/ArtillaryTower.h"

namespace Orvane::Valdrost {

/// Sends a bolt through a whole file of enemies.
class BallistaTower final : public ArtillaryTower {
public:
    using ArtillaryTower::ArtillaryTower;

private:
    void ShootProjectile() override;
};

}  // namespace Orvane::Valdrost
