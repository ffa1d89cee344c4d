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
    const auto enemies = EnemiesInRange();
    return enemies.empty() ? nullptr : std::ranges::max_element(enemies, {}, Toughness)->Get();
}

}  // namespace Orvane::Valdrost
