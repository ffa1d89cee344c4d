#pragma once

#include "game/combat/ProjectileBase.h"

namespace Orvane::Valdrost {

/// The common shot. It ends once: on the first thing that it can hit, or at the end of its flight.
class Projectile : public ProjectileBase {
public:
    using ProjectileBase::ProjectileBase;

    /// `arg` is the tag of what it can hit, a `std::string_view` that outlives the flight.
    void OnInstantiate(EventPayload arg) override { targetTag = arg.As<std::string_view>(); }

protected:
    void HandleTriggerEnter(Collider& other) override;
    void EnemyTrigger(IDamageable* victim) override { Resolve(victim); }
    /// It can arrive between two physics steps, without ever touching what it was homing on.
    void OnTargetReached() override { Resolve(settings.projectileMotion.HomingOn()); }

    void Resolve(IDamageable* victim);
};

/// Hurts one combatant.
class ArrowProjectile final : public Projectile {
public:
    using Projectile::Projectile;
};

}  // namespace Orvane::Valdrost
