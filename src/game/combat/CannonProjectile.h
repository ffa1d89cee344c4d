/*
 * Declares a shell with a single range, which serves both as the reach of its damage and as the
 * size given to the explosion effect.
 */
#pragma once

#include "game/combat/Projectile.h"
#include "platform/physics/Physics.h"

namespace Orvane::Valdrost {

/// Bursts wherever it ends, and hurts everything around.
class CannonProjectile final : public Projectile {
public:
    static constexpr std::string_view FX_EXPLOSION_TAG = "EXPLOSION";

    CannonProjectile(const Settings& inSettings, float inCannonRange)
        : Projectile(inSettings), cannonRange(inCannonRange) {}

private:
    void DealDamage(IDamageable* victim) override;

    float cannonRange;
    // Filled by the cast in DealDamage and read only there.
    std::vector<CastHit> hits;
};

}  // namespace Orvane::Valdrost
