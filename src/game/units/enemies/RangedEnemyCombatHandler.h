/*
 * Replaces the base class's direct hit with a projectile that is fetched by its tag, starts at the
 * spawn point and carries the damage to the victim.
 */
#pragma once

#include "game/units/enemies/EnemyCombatHandler.h"

#include <string>

namespace Orvane::Valdrost::Enemy {

/// Attacks with a pooled shot.
class RangedEnemyCombatHandler final : public EnemyCombatHandler {
public:
    RangedEnemyCombatHandler(const Settings& inSettings, std::string inProjectileTag, SceneObject& inSpawnPoint)
        : EnemyCombatHandler(inSettings),
          ProjectileTag(std::move(inProjectileTag)),
          projectileSpawnPoint(inSpawnPoint) {}

private:
    void Attack(IDamageable& victim) override;
    Damage CreateEnemyDamage(IDamageable& victim) const { return {.Target = victim, .Value = GetAttackDamage()}; }

    std::string ProjectileTag;
    // Held by reference, so the object must outlive this handler.
    SceneObject& projectileSpawnPoint;
};

}  // namespace Orvane::Valdrost::Enemy
