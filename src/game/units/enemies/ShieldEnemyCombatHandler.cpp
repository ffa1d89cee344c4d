/*
 * Puts a shield in front of the base class's health. While it holds, hits are measured by their
 * armor damage and the base receives 0; the hit that breaks it passes on what is left over.
 */
#include "game/units/enemies/ShieldEnemyCombatHandler.h"

#include "platform/animation/FeedbackPlayer.h"
#include "platform/visual/WorldBar.h"

namespace Orvane::Valdrost::Enemy {

void ShieldEnemyCombatHandler::Init(BaseEnemyController& inController) {
    // Goes first, since it sets the controller that Stats() needs.
    EnemyCombatHandler::Init(inController);
    isShielded = Stats().IsShielded;
    shieldHealth = isShielded ? Stats().ShieldHealth : 0;
    shield.shieldBar.ResetProgress(1);
    shield.shieldBar.Object().SetActive(isShielded);
}

void ShieldEnemyCombatHandler::TakeDamage(const Damage& damage) {
    if (!IsAlive()) return;
    // The base returns early on a blocked hit, whose value is 0, so the bar is shown here.
    if (damage.Value > 0) ShowHealthBar();
    EnemyCombatHandler::TakeDamage({.Attacker = damage.Attacker,
                                    .Target = damage.Target,
                                    .Value = isShielded ? TakeShieldDamage(damage.ArmorDamage) : damage.Value,
                                    .ArmorDamage = damage.ArmorDamage,
                                    .Type = damage.Type});
}

float ShieldEnemyCombatHandler::TakeShieldDamage(float armorDamage) {
    if (shieldHealth > armorDamage) {
        shieldHealth -= armorDamage;
        shield.shieldBar.SetProgress(shieldHealth / Stats().ShieldHealth);
        PlayIfSet(shield.blockFeedback);
        return 0;
    }
    isShielded = false;
    shield.shieldBar.Object().SetActive(false);
    PlayIfSet(shield.breakFeedback);
    // With 30 shield left, 50 armor damage breaks it and 20 reach the health. Exactly 30 breaks it
    // and costs no health.
    return armorDamage - std::exchange(shieldHealth, 0.0f);
}

}  // namespace Orvane::Valdrost::Enemy
