#pragma once

#include "game/catalog/TowerStat.h"
#include "game/units/enemies/EnemyAnimationHandler.h"
#include "game/units/towers/troops/BaseCombatHandler.h"

namespace Orvane::Valdrost {

/// Strikes with a sword, by its tower's numbers. Its blows wear no shield, and make their victim strike back.
class TroopCombatHandler final : public BaseCombatHandler {
public:
    TroopCombatHandler(const Settings& inSettings, Animator& animator)
        : BaseCombatHandler(inSettings), animationHandler(animator) {}

    void UpdateStats(const TowerStat& towerStat);

private:
    void AttackBeat(IDamageable& victim) override;
    Damage UpdateDamage(const Damage& blow) const {
        return RollCritical(blow, criticalDamageProbability, criticalDamageModifier);
    }

    Enemy::EnemyAnimationHandler animationHandler;
    float attackDamage = 0;
    float criticalDamageProbability = 0;
    float criticalDamageModifier = 0;
};

}  // namespace Orvane::Valdrost
