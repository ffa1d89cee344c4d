/*
 * Counts down in its own frame step and then sends out a healing pulse. A physics query fills one
 * reused buffer with colliders, and the controllers found on them fill a second, which is what
 * callers get to see.
 */
#include "game/units/enemies/HealingHandler.h"

#include "game/kit/Layers.h"
#include "platform/physics/Physics.h"

namespace Orvane::Valdrost {

void HealingHandler::OnFrame(float deltaTime) {
    if (!enemyController) return;
    cooldownTimer -= deltaTime;
    if (cooldownTimer > 0) return;
    HealEnemiesInRadius();
    // Set anew after each pulse, so overshoot is not carried over. As the timer starts at 0, the
    // first frame after the first Init already heals.
    cooldownTimer = enemyController->Stats().AttackCooldown;
}

std::span<Enemy::BaseEnemyController* const> HealingHandler::GetEnemiesInRange(float range) {
    constexpr auto kEnemyLayers = LayerMask::Of(Layers::kGroundEnemy, Layers::kFlyingEnemy);
    Service<Physics>().OverlapSphere(Position(), range, kEnemyLayers, overlapping);
    enemiesInRadius.clear();
    for (const Collider* collider : overlapping) {
        auto* enemy = Enemy::BaseEnemyController::Of(*collider);
        if (enemy && enemy != enemyController) enemiesInRadius.push_back(enemy);
    }
    return enemiesInRadius;
}

void HealingHandler::HealEnemiesInRadius() {
    const Enemy::EnemyCharacterStats& stats = enemyController->Stats();
    for (const auto* enemy : GetEnemiesInRange(stats.AttackRange)) enemy->CombatHandler().Heal(stats.AttackDamage);
    PlayIfSet(pulseFeedback);
}

}  // namespace Orvane::Valdrost
