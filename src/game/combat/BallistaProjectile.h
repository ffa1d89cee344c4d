#pragma once

#include "game/combat/ProjectileBase.h"

namespace Orvane::Valdrost {

/// A bolt that passes through enemies until it has hit its number of them or its time is up.
class BallistaProjectile final : public ProjectileBase {
public:
    BallistaProjectile(const Settings& inSettings, float inLifeDuration)
        : ProjectileBase(inSettings), ballistaLifeDuration(inLifeDuration) {}

    void OnInstantiate(EventPayload) override {}
    void SetPierceCount(int count) { pierceCount = count; }

private:
    void OnDisable() override;
    void OnFrame(float deltaTime) override;
    void EnemyTrigger(IDamageable* victim) override;

    float ballistaLifeDuration;
    int pierceCount = 0;
    float lifeDelta = 0;
};

}  // namespace Orvane::Valdrost
