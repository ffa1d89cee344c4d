#pragma once

#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

/// Slows the enemies in its range and hurts them all at every beat, never critically.
class TrapTower final : public TowerBase {
public:
    using TowerBase::TowerBase;

    void InitTower() override;

private:
    void OnDisable() override;
    void IntervalBeat() override;
    void CreateTowerDamage() override;
    void AddEnemy(BaseEnemyController& enemy) override;
    void RemoveEnemy(BaseEnemyController& enemy) override;

    void ReleaseEnemies();
};

}  // namespace Orvane::Valdrost
