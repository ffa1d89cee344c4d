#include "game/units/enemies/RangedEnemyCombatHandler.h"

#include "game/combat/Projectile.h"
#include "game/kit/ObjectPooler.h"
#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost::Enemy {

void RangedEnemyCombatHandler::Attack(IDamageable& victim) {
    auto* pooler = Helper::ObjectPooling::ObjectPooler::Instance();
    auto* shot = pooler->Spawn<Projectile>(ProjectileTag, projectileSpawnPoint.Position());
    if (!shot) return;

    // A troop stands at its tower's foot, so a shot meant for one must not stop at towers.
    const bool isTower = victim.Object().tag == ProjectConstants::TowerTag;
    shot->OnInstantiate(isTower ? ProjectConstants::TowerTag : std::string_view{});
    shot->LaunchProjectile(victim.Object(), CreateEnemyDamage(victim), Stats().ProjectileSpeed);
}

}  // namespace Orvane::Valdrost::Enemy
