#pragma once

#include "game/units/towers/ArtillaryTower.h"

namespace Orvane::Valdrost {

/// Picks the shield bearer with the most shield left, or else the enemy with the most health.
class SniperTower final : public ArtillaryTower {
public:
    using ArtillaryTower::ArtillaryTower;

private:
    BaseEnemyController* GetAppropriateTarget() const override;
};

}  // namespace Orvane::Valdrost
