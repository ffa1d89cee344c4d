/*
 * Runs a troop's fight as a timer: `AttackTarget` sets the target, `CustomUpdate` counts the time
 * and calls the derived class's `AttackBeat`, and damage ends the life through `OnDeath`. A dead
 * handler refuses new targets until `Ressurect`.
 */
#include "game/units/towers/troops/BaseCombatHandler.h"

#include "platform/visual/WorldBar.h"

namespace Orvane::Valdrost {

void BaseCombatHandler::AttackTarget(IDamageable& inTarget) {
    if (isDead) return;
    target = LivingTarget{&inTarget};
    cooldownDelta = attackCooldown;
    // Fills the health at the first attack; a later one, begun with 30 left, keeps the 30.
    if (currentHealth <= 0) currentHealth = settings.maxHealth;
    Object().LookAt(inTarget.Position());
}

IDamageable* BaseCombatHandler::CheckTarget() {
    IDamageable* victim = target.Get();
    if (victim && glm::distance(Position(), victim->Position()) <= settings.attackRange) return victim;
    target = {};
    return nullptr;
}

void BaseCombatHandler::CustomUpdate(float deltaTime) {
    IDamageable* victim = CheckTarget();
    if (!victim) return;
    if (cooldownDelta >= attackCooldown) {
        cooldownDelta = 0;
        AttackBeat(*victim);
    }
    // Counted after a strike too, so with a cooldown of 1 and steps of 0.25, blows fall on steps
    // 1, 5 and 9.
    cooldownDelta += deltaTime;
}

void BaseCombatHandler::Ressurect() {
    BeginNewLife();
    isDead = false;
    target = {};
    currentHealth = settings.maxHealth;
    settings.healthBar.ResetProgress(1);
}

void BaseCombatHandler::TakeDamage(const Damage& damage) {
    if (currentHealth <= 0) return;
    settings.healthBar.Object().SetActive(true);
    currentHealth -= damage.Value;
    UpdateHealth();
    if (currentHealth > 0) return;

    // Set before the listeners run, because the tower then asks `IsAlive` to learn whether any
    // troop is left.
    isDead = true;
    OnDeath.Raise(*this);
    OnDeath.Clear();
}

void BaseCombatHandler::Heal(float amount) {
    if (currentHealth <= 0) return;
    currentHealth = std::min(currentHealth + amount, settings.maxHealth);
    UpdateHealth();
}

void BaseCombatHandler::UpdateHealth() const { settings.healthBar.SetProgress(GetHealthPercentage()); }

}  // namespace Orvane::Valdrost
