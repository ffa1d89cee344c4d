#pragma once

#include "game/combat/IDebuffable.h"
#include "game/combat/Projectile.h"

namespace Orvane::Valdrost {

/// Hurts one enemy and ices it, as strongly and for as long as its hit says.
class IceArrowProjectile final : public Projectile {
public:
    using Projectile::Projectile;

private:
    void DealDamage(IDamageable* victim) override {
        Projectile::DealDamage(victim);
        if (auto* enemy = dynamic_cast<IDebuffable*>(victim)) {
            enemy->ApplyIce({projectileDamage.DebuffValue, projectileDamage.DebuffDuration});
        }
    }
};

}  // namespace Orvane::Valdrost
