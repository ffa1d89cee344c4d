/*
 * Ends a bolt's flight by hits or by time, and clears both counters when the bolt is disabled, so
 * that its next use starts afresh.
 */
#include "game/combat/BallistaProjectile.h"

namespace Orvane::Valdrost {

void BallistaProjectile::OnDisable() {
    ProjectileBase::OnDisable();
    pierceCount = 0;
    lifeDelta = 0;
}

void BallistaProjectile::OnFrame(float deltaTime) {
    if (!launched) return;
    lifeDelta += deltaTime;
    if (lifeDelta >= ballistaLifeDuration) ReturnToPool();
}

void BallistaProjectile::EnemyTrigger(IDamageable* victim) {
    PlayCollisionFeedback();
    DealDamage(victim);
    // With a count of 3 the third hit ends the flight; a count of 0 or 1 ends it at the first.
    if (--pierceCount <= 0) ReturnToPool();
}

}  // namespace Orvane::Valdrost
