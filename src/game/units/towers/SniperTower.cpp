#include "game/units/towers/SniperTower.h"

#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

namespace {

/// Compares by whether it bears a shield, then by what is left of that shield or of its health.
std::pair<bool, float> Toughness(const Handle<Enemy::BaseEnemyController>& enemy) {
    if (!enemy) return {false, 0};
    const Enemy::EnemyCombatHandler& combat = enemy->CombatHandler();
    const std::optional<float> shield = combat.pShieldHealth();
    return {shield.has_value(), shield.value_or(combat.GetHealth())};
}

}  // namespace

Enemy::BaseEnemyController* SniperTower::GetAppropriateTarget() const {
    // The first of the toughest. Each enemy is looked at once, as a crowd in range does not stay in the cache.
    const Handle<Enemy::BaseEnemyController>* toughest = nullptr;
    std::pair<bool, float> most;
    for (const Handle<Enemy::BaseEnemyController>& enemy : EnemiesInRange()) {
        const std::pair<bool, float> toughness = Toughness(enemy);
        if (!toughest || most < toughness) {
            toughest = &enemy;
            most = toughness;
        }
    }
    return toughest ? toughest->Get() : nullptr;
}

}  // namespace Orvane::Valdrost
