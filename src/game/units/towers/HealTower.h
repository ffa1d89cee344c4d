#pragma once

#include "game/units/towers/TowerBase.h"

class ParticleSystem;

namespace Orvane::Valdrost {

/// On every beat, heals the other towers in its range, the king included, by its damage.
class HealTower final : public TowerBase {
public:
    /// The pulse is played at the size of the range.
    HealTower(Settings inSettings, ParticleSystem& inPulse)
        : TowerBase(std::move(inSettings)), PulseCircleSystem(inPulse) {}

private:
    void IntervalBeat() override { HealInRange(); }
    void HealInRange();

    ParticleSystem& PulseCircleSystem;
};

}  // namespace Orvane::Valdrost
