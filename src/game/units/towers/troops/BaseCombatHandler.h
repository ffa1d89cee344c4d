#pragma once

#include "game/combat/LivingTarget.h"

class WorldBar;

namespace Orvane::Valdrost {

/// A troop's health, and the beat on which it strikes while its target lives and is within reach.
/// It has no health, and ignores hits, until its first attack begins.
class BaseCombatHandler : public IDamageable {
public:
    struct Settings {
        /// Alone on its object, which is shown from the first hit on.
        WorldBar& healthBar;
        float maxHealth = 0;
        float attackRange = 0;
    };

    explicit BaseCombatHandler(const Settings& inSettings) : settings(inSettings) {}

    /// Starts the beat afresh, with a strike at the next step.
    void AttackTarget(IDamageable& inTarget);
    /// Only in frames that are not paused.
    void CustomUpdate(float deltaTime);
    void Ressurect();
    float pAttackRange() const { return settings.attackRange; }

    FactionTypes Faction() const override { return FactionTypes::NEUTRAL; }
    bool IsAlive() const override { return !isDead; }
    /// A death is told to `OnDeath`'s listeners, which are then dropped.
    void TakeDamage(const Damage& damage) override;
    void Heal(float amount) override;
    float GetHealth() const override { return currentHealth; }
    float GetMaxHealth() const override { return settings.maxHealth; }

protected:
    virtual void AttackBeat(IDamageable& victim) = 0;

    float attackCooldown = 1;

private:
    /// Null, and the beat stops, once the target is dead or out of reach.
    IDamageable* CheckTarget();
    void UpdateHealth() const;

    Settings settings;
    float currentHealth = 0;
    bool isDead = false;
    /// Set while the beat runs.
    LivingTarget target;
    float cooldownDelta = 0;
};

}  // namespace Orvane::Valdrost
