#pragma once

class SceneObject;

namespace Orvane::Valdrost::Enemy {

class BaseEnemyController;
class EnemyCombatHandler;

/// The payload of `EVENT_ENEMY_DIED`. The unit is still active while the event is raised.
struct EnemyDeathData {
    /// Its hit point.
    SceneObject& EnemyTransform;
    BaseEnemyController& EnemyController;
    Enemy::EnemyCombatHandler& EnemyCombatHandler;
};

}  // namespace Orvane::Valdrost::Enemy
