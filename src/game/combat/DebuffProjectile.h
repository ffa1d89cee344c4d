#pragma once

#include "game/combat/IDebuffable.h"
#include "game/combat/Projectile.h"

namespace Orvane::Valdrost {

/// Hurts and slows every enemy that it passes through on the way to its target.
class DebuffProjectile final : public Projectile {
public:
    DebuffProjectile(const Settings& inSettings, DamageType inDamageType, DebuffData inDebuffData)
        : Projectile(inSettings), damageType(inDamageType), debuffData(inDebuffData) {}

    void LaunchProjectile(SceneObject& target, const Damage& damage, float speed) override;

private:
    void EnemyTrigger(IDamageable* victim) override;
    void OnTargetReached() override;

    DamageType damageType;
    DebuffData debuffData;
    bool hasHitTarget = false;
};

}  // namespace Orvane::Valdrost
