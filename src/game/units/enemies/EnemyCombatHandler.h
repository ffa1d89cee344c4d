#pragma once

#include "game/catalog/EnemyCharacterStats.h"
#include "game/combat/IDamageable.h"
#include "game/combat/IDebuffable.h"
#include "game/kit/EnemyType.h"

#include <span>

class Collider;
class WorldBar;

namespace Orvane::Valdrost::Enemy {

class BaseEnemyController;

/// An enemy's health, its target and its attack. The target is the king unless a tower or a troop has taken the
/// king's place, and is the king again as soon as that one is dead or gone.
class EnemyCombatHandler : public IDamageable, public IDebuffable {
public:
    struct Settings {
        /// Alone on its object, which is shown from the first hit on. Null when the HUD shows the unit's health.
        WorldBar* healthBar = nullptr;
        /// From the unit's feet to where its death effect shows.
        Vec3 DeathEffectOffset{0};
    };

    explicit EnemyCombatHandler(const Settings& inSettings) : settings(inSettings) {}

    /// After a hit has cost health.
    Signal<const Damage&> OnDamageTaken;
    Signal<IDamageable&> OnTargetDetected, OnTargetLost;

    /// Begins a life.
    virtual void Init(BaseEnemyController& inController);
    /// Only in frames that are not paused.
    void CustomUpdate(float deltaTime);

    BaseEnemyController& Controller() const { return *controller; }
    EnemyType GetEnemyType() const;
    /// From the unit's feet.
    Vec3 DeathEffectPosition() const { return settings.DeathEffectOffset; }

    // Health

    FactionTypes Faction() const override { return FactionTypes::ENEMY; }
    bool IsAlive() const override { return !isDead; }
    bool IsDead() const { return isDead; }
    float GetHealth() const override { return currentHealth; }
    float GetMaxHealth() const override { return Stats().MaxHealth; }
    /// 0 once its shield is broken, and nothing for a kind that bears none.
    virtual std::optional<float> pShieldHealth() const { return std::nullopt; }
    void TakeDamage(const Damage& damage) override;
    void Heal(float amount) override;
    void ApplyDebuff(const Damage& damage, DebuffData debuffData) override;
    void ApplyIce(DebuffData frost) override;
    /// The unit has left play when this returns.
    void Die();

    // Target

    /// Null when there is none, or it no longer exists.
    IDamageable* GetTarget() const { return target.Get(); }
    bool HasLivingTarget() const { return target && target->IsAlive(); }
    /// Ignored while the target is locked.
    void SetTarget(IDamageable* newTarget);
    void SetTarget(IDamageable* newTarget, bool lockTarget);
    /// Also releases the lock.
    void SetTargetBackToKing();
    bool IsTargetingKing() const;
    /// Logs an error for no object.
    bool IsTargetInAttackRange(const SceneObject* other) const;
    bool IsTargetInAttackRange(const IDamageable& other) const { return IsTargetInAttackRange(&other.Object()); }
    bool IsCurrentTargetInAttackRange() const { return target && IsTargetInAttackRange(*target); }

    // Attack

    /// Strikes after each cooldown for as long as the target lives and is in range. Repeating it changes nothing.
    void StartAttackingCurrentTarget();
    /// Also tells the target that it is no longer engaged.
    void StopAttack();
    /// One attack, now, at any distance.
    void AttackCurrentTarget();
    /// One full hit on each collider that belongs to a combatant.
    void AttackTargetsInRange(std::span<Collider* const> colliders);
    float GetAttackDamage() const { return Stats().AttackDamage; }
    Damage CreateDamage(IDamageable* victim) override { return CreateDamage(victim, GetAttackDamage()); }
    Damage CreateDamage(IDamageable* victim, float damageVal);

    // Combatants that a sensor reports

    void OnPlayerFound(IDamageable* damageable);
    void OnPlayerLost(IDamageable* damageable);
    IDamageable* GetNearestTarget() const;

    static Routine DropLootDelay(float delay, Action callback);

protected:
    void OnDisable() override { ResetHealthBar(); }

    virtual void Attack(IDamageable& victim);
    void ShowHealthBar() const;
    const EnemyCharacterStats& Stats() const;

private:
    void HandleTargetDeath();
    void AnnounceEngagement(bool isEngaged) const;
    void UpdateHealth();
    void ResetHealthBar();
    void Strike(IDamageable& victim);

    Settings settings;
    BaseEnemyController* controller = nullptr;
    float currentHealth = 0;
    bool isDead = true;

    Handle<IDamageable> target;
    bool targetLocked = false;
    bool IsAttacking = false;
    float cooldownDelta = 0;
    std::vector<Handle<IDamageable>> targetsInRange;
};

}  // namespace Orvane::Valdrost::Enemy
