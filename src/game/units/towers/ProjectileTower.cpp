#include "game/units/towers/ProjectileTower.h"

#include "game/combat/Projectile.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/ObjectPooler.h"
#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

void ProjectileTower::TowerEnemiesUpdated() {
    target = ChooseTarget();
    AimAt(Target());
}

Enemy::BaseEnemyController* ProjectileTower::ChooseTarget() const {
    if (!weapon.alwaysTargetClosestEnemy) {
        if (target && IsInRange(*target)) return Target();
        if (weapon.prioritizePioneerEnemies && !EnemiesInRange().empty()) return EnemiesInRange().front().Get();
    }
    return GetAppropriateTarget();
}

Enemy::BaseEnemyController* ProjectileTower::GetAppropriateTarget() const {
    return pTowerType() == TowerType::Ice ? GetClosestEnemywithoutDebuff() : GetClosesetEnemy();
}

void ProjectileTower::ShootProjectile() {
    TowerEnemiesUpdated();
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
