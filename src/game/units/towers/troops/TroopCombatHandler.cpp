/*
 * Takes over the tower's numbers for the troop and, at each beat of the base class, swings the
 * sword and lands one blow.
 */
#include "game/units/towers/troops/TroopCombatHandler.h"

#include "game/kit/AudioHandler.h"

namespace Orvane::Valdrost {

void TroopCombatHandler::UpdateStats(const TowerStat& towerStat) {
    attackDamage = towerStat.damage;
    attackCooldown = towerStat.fireInterval;
    criticalDamageProbability = towerStat.critDamageProbability;
    criticalDamageModifier = towerStat.critDamageModifierPercent;
}

void TroopCombatHandler::AttackBeat(IDamageable& victim) {
    const Damage blow{.Attacker = this, .Target = victim, .Value = attackDamage, .Type = DamageType::TROOP};
    animationHandler.PlayAttackAnimation();
    AudioHandler::PlaySwordHitAudio();
    // The critical roll is made anew for each blow, so `attackDamage` itself stays unchanged.
    victim.TakeDamage(UpdateDamage(blow));
}

}  // namespace Orvane::Valdrost
