/*
 * Keeps the lists of enemies and placed towers up to date from game events and steps the enemies
 * once per frame. Both lists hold handles that may have gone empty, so their entries are tested
 * before use. Pausing stops the stepping and also switches the AI systems of the listed enemies.
 */
#include "game/units/enemies/EnemyManager.h"

#include "game/kit/GameplayPause.h"
#include "game/units/HandleLists.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/towers/TowerBase.h"
#include "platform/core/Log.h"

namespace Orvane::Valdrost::Enemy {

void EnemyManager::OnWake() {
    if (instance) {
        // A second manager switches itself off and leaves the first in charge.
        SetEnabled(false);
    } else {
        instance = this;
    }
}

void EnemyManager::OnEnable() {
    using enum EventID;
    // A toggle raised while this was disabled went unheard, so the current state is read afresh.
    pauseGameplay = GameplayPause::IsPaused();
    subscriptions.Listen(EVENT_ENEMY_SPAWNED, Bind(*this, &EnemyManager::OnEnemySpawned));
    subscriptions.Listen(EVENT_ENEMY_DIED, Bind(*this, &EnemyManager::OnEnemyDied));
    subscriptions.Listen(EVENT_GAMEPLAY_PAUSE_TOGGLE, Bind(*this, &EnemyManager::OnPauseToggled));
    subscriptions.Listen(EVENT_TOWER_PLACED, Bind(*this, &EnemyManager::OnTowerPlaced));
    subscriptions.Listen(EVENT_TOWER_DESTROYED, Bind(*this, &EnemyManager::OnTowerDestroyed));
}

IDamageable* EnemyManager::King() {
    // The lookup is repeated only while the handle is empty, so a king set later, or one that was
    // replaced after its health object went, is still found.
    if (!kingHealth && Target) kingHealth = Target->Find<IDamageable>();
    return kingHealth.Get();
}

void EnemyManager::RegisterEnemy(BaseEnemyController& enemy) {
    if (!Holds(enemies, enemy)) enemies.emplace_back(enemy);
}

std::span<TowerBase* const> EnemyManager::GetTowersWithinRange(Vec3 position, float range) {
    // The buffer is reused between calls, which is why an earlier result does not survive the next
    // one.
    towersFound.clear();
    for (const Handle<TowerBase>& tower : placedTowers) {
        if (tower && glm::distance(tower->Position(), position) <= range) towersFound.push_back(tower.Get());
    }
    return towersFound;
}

TowerBase* EnemyManager::GetNearestTower(Vec3 position) const {
    TowerBase* nearest = FindNearest(placedTowers, position);
    return nearest || !Target ? nearest : Target->Find<TowerBase>();
}

template <class Step>
void EnemyManager::Drive(Step step) {
    // By position: a unit's step can take it off the list, or end the match.
    constexpr std::size_t kLookAhead = 4;
    // The size and the pause flag are read again on each turn, so a pause raised by one unit's
    // step holds back the units after it.
    for (std::size_t i = 0; i < enemies.size() && !pauseGameplay; ++i) {
        // Asks for a later entry ahead of its turn. The bound keeps the index inside the list:
        // with 6 enemies, only turns 0 and 1 look ahead, to entries 4 and 5.
        if (i + kLookAhead < enemies.size()) enemies[i + kLookAhead].Prefetch();
        if (BaseEnemyController* enemy = enemies[i].Get()) step(*enemy);
    }
}

void EnemyManager::OnFrame(float deltaTime) {
    Drive([deltaTime](BaseEnemyController& enemy) { enemy.CustomUpdate(deltaTime); });
}

void EnemyManager::OnEnemyDead(const IDamageable* damageable) {
    if (!damageable) Log::Error("damagable is null for OnEnemyDead");
}

void EnemyManager::OnEnemySpawned(EventPayload arg) { RegisterEnemy(arg.As<BaseEnemyController>()); }

void EnemyManager::OnEnemyDied(EventPayload arg) { EraseFirst(enemies, arg.As<EnemyDeathData>().EnemyController); }

void EnemyManager::OnPauseToggled(EventPayload arg) {
    pauseGameplay = arg.As<bool>();
    for (const Handle<BaseEnemyController>& enemy : enemies) {
        if (enemy) enemy->ToggleAISystems(!pauseGameplay);
    }
}

void EnemyManager::OnTowerPlaced(EventPayload arg) {
    auto& tower = arg.As<TowerBase>();
    // A tower without a health handler cannot be attacked, so it is never listed.
    if (tower.HealthHandler() && !Holds(placedTowers, tower)) placedTowers.emplace_back(tower);
}

void EnemyManager::OnTowerDestroyed(EventPayload arg) { EraseFirst(placedTowers, arg.As<TowerBase>()); }

}  // namespace Orvane::Valdrost::Enemy
