/*
 * Chooses one enemy, keeps the tower aimed at it and launches a pooled shot on release. A change
 * of range only marks a choice as due; it is made by the next frame, by a call to Target() or by
 * the shot itself, whichever comes first.
 */
#include "game/units/towers/ProjectileTower.h"

#include "game/combat/Projectile.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/ObjectPooler.h"
#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

Enemy::BaseEnemyController* ProjectileTower::Target() {
    if (isChoiceDue) UpdateTarget();
    return target.Get();
}

void ProjectileTower::OnFrame(float deltaTime) {
    // Goes before the base step, which may fire a beat and should find the tower aimed.
    if (isChoiceDue) UpdateTarget();
    TowerBase::OnFrame(deltaTime);
}

void ProjectileTower::UpdateTarget() {
    isChoiceDue = false;
    target = ChooseTarget();
    AimAt(target.Get());
}

Enemy::BaseEnemyController* ProjectileTower::ChooseTarget() const {
    if (!weapon.alwaysTargetClosestEnemy) {
        // Holding on comes before both other rules, so an enemy that walks in closer does not draw
        // the aim away.
        if (target && IsInRange(*target)) return target.Get();
        if (weapon.prioritizePioneerEnemies && !EnemiesInRange().empty()) return EnemiesInRange().front().Get();
    }
    return GetAppropriateTarget();
}

Enemy::BaseEnemyController* ProjectileTower::GetAppropriateTarget() const {
    return pTowerType() == TowerType::Ice ? GetClosestEnemywithoutDebuff() : GetClosesetEnemy();
}

void ProjectileTower::ShootProjectile() {
    UpdateTarget();
    // An ice tower may be holding on to an enemy that is already iced; it then keeps its shot,
    // without sound or feedback.
    if (!target || (pTowerType() == TowerType::Ice && target->IsIced())) return;
    PlayFiringFeedback();
    AudioHandler::PlayShootAudio(pTowerType());

    auto* pooler = Helper::ObjectPooling::ObjectPooler::Instance();
    if (auto* shot = pooler->Spawn<Projectile>(weapon.projectileTag, Model().muzzle.Position())) {
        shot->OnInstantiate(ProjectConstants::EnemyTag);
        shot->LaunchProjectile(target->HitPoint(), GetDamage(), towerStat.projectileSpeed);
    }
}

}  // namespace Orvane::Valdrost
