/*
 * Overrides the common shot so that touching an enemy applies the hit without ending the flight,
 * while arrival does end it.
 */
#include "game/combat/DebuffProjectile.h"

namespace Orvane::Valdrost {

void DebuffProjectile::LaunchProjectile(SceneObject& target, const Damage& damage, float speed) {
    Projectile::LaunchProjectile(target, damage, speed);
    projectileDamage.Type = damageType;
    hasHitTarget = false;
}

void DebuffProjectile::EnemyTrigger(IDamageable* victim) {
    auto* enemy = dynamic_cast<IDebuffable*>(victim);
    if (!enemy) return;
    // Compared before the hit, which may kill the target and leave HomingOn() null.
    hasHitTarget |= victim == settings.projectileMotion.HomingOn();
    enemy->ApplyDebuff(projectileDamage, debuffData);
}

void DebuffProjectile::OnTargetReached() {
    if (!hasHitTarget) EnemyTrigger(settings.projectileMotion.HomingOn());
    Resolve(nullptr);
}

}  // namespace Orvane::Valdrost
