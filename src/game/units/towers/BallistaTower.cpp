/*
 * Launches a pooled bolt from the current model's muzzle, provided that there is still a target at
 * the moment of release.
 */
#include "game/units/towers/BallistaTower.h"

#include "game/combat/BallistaProjectile.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/ObjectPooler.h"
#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

void BallistaTower::ShootProjectile() {
    // Target() first settles any choice that is still due, so the bolt goes by the present range.
    if (!Target()) return;
    AudioHandler::PlayShootAudio(pTowerType());

    auto* pooler = Helper::ObjectPooling::ObjectPooler::Instance();
    if (auto* bolt = pooler->Spawn<BallistaProjectile>(weapon.projectileTag, Model().muzzle.Position())) {
        bolt->SetPierceCount(towerStat.count);
        bolt->LaunchProjectile(Target()->HitPoint(), GetDamage(), towerStat.projectileSpeed);
    }
}

}  // namespace Orvane::Valdrost
