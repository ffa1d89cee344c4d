#pragma once

#include "game/combat/Damage.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace Orvane::Valdrost {

enum class FactionTypes { NEUTRAL, PLAYER, ENEMY };

/// A combatant: the component through which a tower, a troop or an enemy is hurt and healed.
class IDamageable : public Component {
public:
    virtual FactionTypes Faction() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void TakeDamage(const Damage& damage) = 0;
    virtual void Heal(float amount) = 0;
    virtual float GetHealth() const = 0;
    virtual float GetMaxHealth() const = 0;
    float GetHealthPercentage() const { return GetHealth() / GetMaxHealth(); }

    /// Its standard hit on `target`; an empty record from a combatant that has none.
    virtual Damage CreateDamage(IDamageable* /*target*/) { return {}; }

    /// Tells the lives of a pooled or revived combatant apart, which a handle cannot.
    std::uint32_t LifeNumber() const { return lifeNumber; }

    /// With the health that a hit has left.
    Signal<IDamageable&, float> OnHealthChanged;
    Signal<IDamageable&> OnDeath;

protected:
    void BeginNewLife() { ++lifeNumber; }

private:
    std::uint32_t lifeNumber = 0;
};

}  // namespace Orvane::Valdrost
