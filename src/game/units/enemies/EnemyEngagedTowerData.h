#pragma once

namespace Orvane::Valdrost {

class TowerHealthHandler;

namespace Enemy {
class BaseEnemyController;
}

/// The payload of `EVENT_ENEMY_ENAGED_TOWER`: an enemy has taken a target, or let it go.
struct EnemyEngagedTowerData {
    bool IsEngaged;
    Valdrost::Enemy::BaseEnemyController& Enemy;
    /// Null when the target is no tower.
    TowerHealthHandler* Tower;
};

}  // namespace Orvane::Valdrost
