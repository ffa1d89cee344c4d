#pragma once

#include "game/units/towers/ProjectileTower.h"

namespace Orvane::Valdrost {

/// A projectile tower whose beat starts its shooting animation, which lets the shot go at the right moment.
class ArtillaryTower : public ProjectileTower {
public:
    static constexpr std::string_view kShootTrigger = "Bomb";

    using ProjectileTower::ProjectileTower;

private:
    void IntervalBeat() override { pTowerAnimator().SetTrigger(kShootTrigger); }

    void UpgradeModelByLevel(int levelIndex) override {
        ProjectileTower::UpgradeModelByLevel(levelIndex);
        Model().bridge.FireNow.AddOnce(Bind(*this, &ArtillaryTower::ShootProjectile));
    }
};

}  // namespace Orvane::Valdrost
