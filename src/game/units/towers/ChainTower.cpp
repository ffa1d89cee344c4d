/*
 * On each beat builds a chain of enemies around the closest one, draws it link by link, and then
 * hurts its members.
 */
#include "game/units/towers/ChainTower.h"

#include "game/combat/CastDown.h"
#include "game/kit/ObjectPooler.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/towers/LightningPoint.h"

namespace Orvane::Valdrost {

void ChainTower::FireLightning() {
    FindChain();
    if (chain.empty()) return;
    PlayFiringFeedback();
    DrawChain();
    // Rolled once, so a critical hit applies to the whole chain or to none of it.
    const Damage damage = GetDamage();
    for (const BaseEnemyController* enemy : chain) enemy->CombatHandler().TakeDamage(damage);
}

void ChainTower::FindChain() {
    chain.clear();
    const BaseEnemyController* closest = GetClosesetEnemy();
    if (!closest) return;
    // Centred on the closest enemy and not on the tower, which is how the chain gets beyond the
    // tower's own range.
    CastDown(closest->Position(), lightningRange, settings.enemyMatrix, castHits);
    for (const CastHit& hit : castHits) {
        // Only enemies count: with a count of 3, a collider that belongs to none uses up no place.
        if (std::ssize(chain) >= Stats().count) break;
        if (auto* enemy = BaseEnemyController::Of(*hit.collider)) chain.push_back(enemy);
    }
}

void ChainTower::DrawChain() const {
    auto* pooler = Helper::ObjectPooling::ObjectPooler::Instance();
    SceneObject* from = &Model().muzzle;
    for (const BaseEnemyController* enemy : chain) {
        if (auto* link = pooler->Spawn<LightningPoint>(LightningPoint::kPoolTag, from->Position())) {
            link->InitLightning(enemy->HitPoint(), *from);
        }
        from = &enemy->HitPoint();
    }
}

}  // namespace Orvane::Valdrost
