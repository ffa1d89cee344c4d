/*
 * Switches an enemy's slowing on as it enters the trap's range and off as it leaves, and hits
 * those inside at each beat. A new set-up and a disabling both let go of the enemies held, so that
 * they don't stay slowed.
 */
#include "game/units/towers/TrapTower.h"

#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

void TrapTower::InitTower() {
    ReleaseEnemies();
    TowerBase::InitTower();
}

void TrapTower::OnDisable() {
    TowerBase::OnDisable();
    ReleaseEnemies();
}

void TrapTower::ReleaseEnemies() {
    for (const Handle<BaseEnemyController>& enemy : SnapshotEnemies()) {
        if (enemy) RemoveEnemy(*enemy);
    }
}

void TrapTower::IntervalBeat() {
    PlayFiringFeedback();
    // A hit can kill, and a dead unit leaves the range at once.
    for (const Handle<BaseEnemyController>& enemy : SnapshotEnemies()) {
        if (!enemy) continue;
        // A copy, since the target differs for each enemy while `towerDamage` is shared.
        Damage hit = towerDamage;
        hit.Target = enemy->CombatHandler();
        enemy->CombatHandler().TakeDamage(hit);
    }
}

void TrapTower::CreateTowerDamage() {
    towerDamage = {.Value = Stats().damage, .ArmorDamage = Stats().shieldDamage, .Type = DamageType::SLOWING};
}

void TrapTower::AddEnemy(BaseEnemyController& enemy) {
    TowerBase::AddEnemy(enemy);
    if (IsInRange(enemy)) enemy.UpdateSlowArea(true);
}

void TrapTower::RemoveEnemy(BaseEnemyController& enemy) {
    // Asked before the base lets the enemy go, as `AddEnemy` asks after the base has taken it in.
    if (IsInRange(enemy)) enemy.UpdateSlowArea(false);
    TowerBase::RemoveEnemy(enemy);
}

}  // namespace Orvane::Valdrost
