/*
 * Ends a shot once, by touch or on arrival, or when it meets an object tagged DestoryTag.
 */
#include "game/combat/Projectile.h"

namespace Orvane::Valdrost {

void Projectile::HandleTriggerEnter(Collider& other) {
    ProjectileBase::HandleTriggerEnter(other);
    if (other.Object().tag == ProjectConstants::DestoryTag) ReturnToPool();
}

void Projectile::Resolve(IDamageable* victim) {
    // Clearing the flag first lets only the first of touch and arrival deal damage.
    if (!std::exchange(launched, false)) return;
    PlayCollisionFeedback();
    DealDamage(victim);
    ReturnToPool();
}

}  // namespace Orvane::Valdrost
