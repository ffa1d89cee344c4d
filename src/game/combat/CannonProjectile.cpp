/*
 * Deals a shell's damage to what a downward cast finds within its range, then shows the explosion
 * and plays its sound.
 */
#include "game/combat/CannonProjectile.h"

#include "game/combat/CastDown.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/ObjectPooler.h"

namespace Orvane::Valdrost {

void CannonProjectile::DealDamage(IDamageable* victim) {
    using namespace Helper::ObjectPooling;

    CastDown(Position(), cannonRange, settings.enemyMatrix, hits);
    for (const CastHit& hit : hits) {
        if (!CanHit(*hit.collider)) continue;
        auto* caught = hit.collider->Object().Find<IDamageable>();
        Projectile::DealDamage(caught);
        // Forgetting the victim once the blast has caught it keeps the call after the loop from
        // hitting it a second time.
        if (caught == victim) victim = nullptr;
    }
    // Left over only when it homed on a troop, which blasts pass by.
    Projectile::DealDamage(victim);

    // The pool may give nothing. The damage is already dealt by then, and the sound plays either
    // way.
    if (auto* explosion = ObjectPooler::Instance()->Spawn<IPoolable>(FX_EXPLOSION_TAG, Position())) {
        explosion->OnInstantiate(cannonRange);
    }
    AudioHandler::PlayCannonImpactAudio();
}

}  // namespace Orvane::Valdrost
