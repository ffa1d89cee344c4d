/*
 * Keeps two lists: the enemies in range, fed by a physics sweep, the range trigger and a check for
 * strays, and the enemies attacking the tower, fed by engagement events. Entries and exits go
 * through AddEnemy and RemoveEnemy, which call TowerEnemiesUpdated so that a derived tower can
 * react. A death takes the enemy off both lists.
 */
#include "game/combat/CastDown.h"
#include "game/units/HandleLists.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/enemies/EnemyEngagedTowerData.h"
#include "game/units/towers/TowerBase.h"

// Which enemies are in a tower's range, and which are attacking it.

using namespace Orvane::Valdrost;

// The boosted stats must be current before this runs, since their radius sizes the sweep.
void TowerBase::CollectEnemiesInRange() {
    towerEnemies.Clear();
    CastDown(Position(), dynamicTowerStat.radius, settings.enemyMatrix, castHits);
    for (const CastHit& hit : castHits) {
        if (auto* enemy = BaseEnemyController::Of(*hit.collider)) AddEnemy(*enemy);
    }
    // AddEnemy reports each arrival, but a sweep that finds nobody has still emptied the list, and
    // that must be reported too.
    TowerEnemiesUpdated();
}

void TowerBase::DropStrayEnemies() {
    // An enemy that was collected at the very edge can walk off without ever touching the trigger, and then no exit
    // is reported. The slack keeps this away from those that do touch it.
    constexpr float kSlackInBodies = 3;
    // Walks a copy because RemoveEnemy shortens the real list. With a range of 5 and a body of 0.5
    // the reach is 6.5, so an enemy at 6 stays and one at 7 goes.
    for (const Handle<BaseEnemyController>& enemy : SnapshotEnemies()) {
        if (!enemy) continue;
        const float reach = dynamicTowerStat.radius + enemy->Design().radius * kSlackInBodies;
        if (SquaredDistance(enemy->Position(), Position()) > reach * reach) RemoveEnemy(*enemy);
    }
}

void TowerBase::OnRangeEntered(Collider& other) {
    auto* enemy = BaseEnemyController::Of(other);
    // The sweep may have listed this enemy already.
    if (isPlaced && enemy && !IsInRange(*enemy)) AddEnemy(*enemy);
}

void TowerBase::OnRangeLeft(Collider& other) {
    // A tower that is going leaves its contacts too, and must not take aim again.
    if (!isPlaced || !Object().IsActive()) return;
    auto* enemy = BaseEnemyController::Of(other);
    if (enemy && IsInRange(*enemy)) RemoveEnemy(*enemy);
}

void TowerBase::AddEnemy(BaseEnemyController& enemy) {
    if (!settings.enemyMatrix.Has(enemy.Object().Layer())) return;
    towerEnemies.Append(enemy);
    TowerEnemiesUpdated();
}

void TowerBase::RemoveEnemy(BaseEnemyController& enemy) {
    towerEnemies.EraseFirst(enemy);
    TowerEnemiesUpdated();
}

bool TowerBase::IsInRange(const BaseEnemyController& enemy) const { return towerEnemies.Holds(enemy); }

std::span<const Handle<TowerBase::BaseEnemyController>> TowerBase::SnapshotEnemies() {
    // Matching the list's capacity lets the copy reuse its memory until the list itself grows.
    snapshot.reserve(towerEnemies.Items().capacity());
    return snapshot = towerEnemies.Items();
}

TowerBase::BaseEnemyController* TowerBase::FindClosestEnemy(bool skipIced) const {
    return FindNearest(towerEnemies.Items(), Position(),
                       [skipIced](const BaseEnemyController& enemy) { return !skipIced || !enemy.IsIced(); });
}

void TowerBase::AimAt(const BaseEnemyController* enemy) const {
    Model().rotationPivot.SetOrRemoveTarget(enemy ? &enemy->HitPoint() : nullptr, kRotateSpeed);
}

void TowerBase::OnEnemyDied(EventPayload arg) {
    BaseEnemyController& enemy = arg.As<Enemy::EnemyDeathData>().EnemyController;
    // Goes first so that the weight is already down when RemoveEnemy calls TowerEnemiesUpdated.
    Disengage(enemy);
    RemoveEnemy(enemy);
}

void TowerBase::OnEnemyEngaged(EventPayload arg) {
    const auto& engagement = arg.As<EnemyEngagedTowerData>();
    if (!HealthHandler() || engagement.Tower != HealthHandler()) return;
    if (pTowerType() == TowerType::Troop || pTowerType() == TowerType::TowerGuard) return;

    if (!engagement.IsEngaged) return Disengage(engagement.Enemy);
    // A repeated report must not count twice: two enemies of weight 1 reach the limit of 2, but
    // one that reports twice stays at 1.
    if (Holds(enemiesEngaged, engagement.Enemy)) return;
    enemiesEngaged.emplace_back(engagement.Enemy);
    engagementWeight += engagement.Enemy.Design().EngagementWeight;
}

void TowerBase::Disengage(const BaseEnemyController& enemy) {
    // Weight is given back only if the enemy was listed, so one that breaks off and then dies is
    // subtracted once.
    if (EraseFirst(enemiesEngaged, enemy)) engagementWeight -= enemy.Design().EngagementWeight;
}
