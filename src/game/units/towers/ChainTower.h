#pragma once

#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

/// Strikes the closest enemy and those around it, in its range or not, with one chain of lightning.
class ChainTower final : public TowerBase {
public:
    ChainTower(Settings inSettings, float inLightningRange)
        : TowerBase(std::move(inSettings)), lightningRange(inLightningRange) {}

private:
    void IntervalBeat() override { FireLightning(); }
    void FireLightning();
    void FindChain();
    void DrawChain() const;

    float lightningRange;
    std::vector<BaseEnemyController*> chain;
};

}  // namespace Orvane::Valdrost
