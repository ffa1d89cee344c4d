#pragma once

#include "game/kit/EventController.h"
#include "platform/physics/LayerMask.h"

#include <span>

class TowerBase;

namespace Orvane::Valdrost {
class IDamageable;
}

namespace Orvane::Valdrost::Enemy {

class BaseEnemyController;

/// The enemies in play, which it drives unless the match is paused, and the placed towers that they can attack.
class EnemyManager final : public Component {
public:
    explicit EnemyManager(LayerMask inTowerLayer, Handle<SceneObject> inTarget = {})
        : Target(inTarget), towerLayer(inTowerLayer) {}

    static EnemyManager* Instance() { return instance.Get(); }

    /// The king's object. Set before the first enemy spawns.
    Handle<SceneObject> Target;
    LayerMask towerLayer;

    /// The king's health; null without a king.
    IDamageable* King();

    /// Unless it is listed already.
    void RegisterEnemy(BaseEnemyController& enemy);
    /// In order of registration.
    std::span<const Handle<BaseEnemyController>> GetAllEnemies() const { return enemies; }

    /// In order of placement. It holds until the next call.
    std::span<TowerBase* const> GetTowersWithinRange(Vec3 position, float range);
    /// The king when no tower is placed.
    TowerBase* GetNearestTower(Vec3 position) const;

    /// Only reports a death that names nobody. The list follows `EVENT_ENEMY_DIED`.
    static void OnEnemyDead(const IDamageable* damageable);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    /// An enemy's states act in its frame step alone (`BaseEnemyState` closes the other two), so the physics step
    /// and the after-frame step do not walk the crowd for nothing.
    void OnFrame(float deltaTime) override;

    template <class Step>
    void Drive(Step step);

    void OnEnemySpawned(EventPayload arg);
    void OnEnemyDied(EventPayload arg);
    void OnPauseToggled(EventPayload arg);
    void OnTowerPlaced(EventPayload arg);
    void OnTowerDestroyed(EventPayload arg);

    static inline Handle<EnemyManager> instance;

    Handle<IDamageable> kingHealth;
    std::vector<Handle<BaseEnemyController>> enemies;
    std::vector<Handle<TowerBase>> placedTowers;
    std::vector<TowerBase*> towersFound;
    bool pauseGameplay = false;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost::Enemy
