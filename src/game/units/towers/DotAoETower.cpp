/*
 * Keeps one target for as long as it is in range, turns the area towards it and burns on each
 * beat. Changes of range choose the target and show the area; beats only light the flame and deal
 * the damage. SetAttacking is the one place that switches flame, sound and signal together.
 */
#include "game/units/towers/DotAoETower.h"

#include "game/kit/AudioHandler.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "platform/visual/ParticleSystem.h"

namespace Orvane::Valdrost {

void DotAoETower::InitTower() {
    TowerBase::InitTower();
    // Reckoned from the initial scale, so repeated calls do not add up: a scale of 1, an offset of
    // 0.5 and a radius of 4 give 3 each time.
    Area().SetLocalScale(initialScale + weapon.scaleOffset * towerStat.radius);
    if (weapon.flameMouth) {
        weapon.flameMouth->Object().SetParent(Model().muzzle);
        weapon.flameMouth->startSize = towerStat.radius / kFlameLength;
    }
    // The flame has gone out with the last level's model; the next beat lights it again.
    SetAttacking(false);
}

void DotAoETower::TowerEnemiesUpdated() {
    if (!target || !IsInRange(*target)) target = GetClosesetEnemy();
    AimAt(Target());
    weapon.AoEPivot.SetOrRemoveTarget(target ? &target->HitPoint() : nullptr, kRotateSpeed);
    Area().SetActive(!EnemiesInRange().empty());
}

void DotAoETower::IntervalBeat() {
    if (!target) return;
    SetAttacking(true);
    Burn();
}

void DotAoETower::SetAttacking(bool attacking) {
    // Beats repeat the same value many times over; only a change gets past here, so the sound and
    // the signal are not started anew on every beat.
    if (std::exchange(isAttacking, attacking) == attacking) return;
    OnAttackStatusChanged.Raise(attacking);
    if (attacking) PlayFiringFeedback();
    if (!weapon.flameMouth) return;

    if (!attacking) return weapon.flameMouth->Stop();
    AudioHandler::PlayFireAudio();
    weapon.flameMouth->Play();
}

void DotAoETower::Burn() {
    const Damage damage = GetDamage();
    if (weapon.isSingleTarget) return target->CombatHandler().TakeDamage(damage);

    const Bounds area = weapon.AoECollider.WorldBounds();
    // A hit can kill, and a dead unit leaves the range at once.
    for (const Handle<BaseEnemyController>& enemy : SnapshotEnemies()) {
        if (enemy && area.Contains(enemy->HitPoint().Position())) enemy->CombatHandler().TakeDamage(damage);
    }
}

}  // namespace Orvane::Valdrost
