/*
 * Moves pooled health bars along with their enemies and shows the effects of deaths and falls. A
 * spawn event adds an entry, health events pass the new value to its bar, and a death gives the
 * bar back and removes the entry. Entries stay sorted by creation order, which lets Find use a
 * binary search. After each frame every bar is placed again from its enemy's current position.
 */
#include "game/screens/hud/EnemyHealthTracker.h"

#include "game/kit/ObjectPooler.h"
#include "game/units/enemies/EnemyDeathData.h"
#include "game/units/towers/TowerBase.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

using Helper::ObjectPooling::IPoolable;
using Helper::ObjectPooling::ObjectPooler;

namespace {

/// Starting it is what makes it go back to its pool.
void ShowEffect(std::string_view pool, Vec3 position) {
    // A pool that yields nothing simply means no effect is shown.
    if (auto* effect = ObjectPooler::Instance()->Spawn<IPoolable>(pool, position)) effect->OnInstantiate(1.0f);
}

}  // namespace

void EnemyHealthTracker::OnEnable() {
    subscriptions.Listen(EventID::EVENT_ENEMY_SPAWNED, Bind(*this, &EnemyHealthTracker::OnEnemyCreated));
    subscriptions.Listen(EventID::EVENT_ENEMY_HEALTH_UI_UPDATE, Bind(*this, &EnemyHealthTracker::OnEnemyHealthUpdated));
    subscriptions.Listen(EventID::EVENT_ENEMY_DIED, Bind(*this, &EnemyHealthTracker::OnEnemyDead));
    subscriptions.Listen(EventID::EVENT_TOWER_DESTROYED, Bind(*this, &EnemyHealthTracker::OnTowerDestroyed));
}

void EnemyHealthTracker::OnAfterFrame(float) {
    constexpr std::size_t kLookAhead = 4;
    for (std::size_t i = 0; i < EnemyHealthDictionaty.size(); ++i) {
        // Asks for the enemy four entries ahead while this one is handled; the test keeps the
        // index inside the vector for the last four.
        if (i + kLookAhead < EnemyHealthDictionaty.size()) EnemyHealthDictionaty[i + kLookAhead].enemy.Prefetch();
        const auto& [order, enemy, bar] = EnemyHealthDictionaty[i];
        const Vec2 offset = enemyDatabase.GetEnemyOffset(enemy->GetEnemyType());
        bar->Object().SetLocalPosition({GetScreenPosition(enemy->Position()) + offset, 0});
    }
}

void EnemyHealthTracker::OnEnemyCreated(EventPayload arg) {
    const auto& enemy = arg.As<Enemy::BaseEnemyController>();
    if (!enemyDatabase.GetEnemyDataByType(enemy.GetEnemyType()).UsesHudBar) return;
    // Without a bar from the pool no entry is made, and later events for this enemy find nothing
    // to update.
    if (auto* bar = ObjectPooler::Instance()->Spawn<EnemyHealthBridge>(kBarPool, Vec3{0})) {
        const Entry entry{enemy.CombatHandler().CreationOrder(), enemy.CombatHandler(), bar};
        const auto place = Find(enemy.CombatHandler());
        if (place != EnemyHealthDictionaty.end() && place->order == entry.order) {
            *place = entry;
        } else {
            // Inserting at the place Find returned keeps the order: with 3, 7 and 9 stored, 8 goes
            // in before 9.
            EnemyHealthDictionaty.insert(place, entry);
        }
    }
}

void EnemyHealthTracker::OnEnemyHealthUpdated(EventPayload arg) {
    auto& enemy = arg.As<Enemy::EnemyCombatHandler>();
    const auto entry = Find(enemy);
    // Find may land on the next higher enemy, so the order must match before the bar is touched.
    // Enemies without a bar end here too.
    if (entry != EnemyHealthDictionaty.end() && entry->order == enemy.CreationOrder()) {
        entry->bar->OnHealthChanged(enemy.GetHealthPercentage());
    }
}

void EnemyHealthTracker::OnEnemyDead(EventPayload arg) {
    Enemy::EnemyCombatHandler& enemy = arg.As<Enemy::EnemyDeathData>().EnemyCombatHandler;
    // Comes before the lookup because enemies without a tracked bar also get a death effect.
    ShowEffect(kDeathEffectPool, enemy.Position() + enemy.DeathEffectPosition());
    const auto entry = Find(enemy);
    if (entry == EnemyHealthDictionaty.end() || entry->order != enemy.CreationOrder()) return;
    entry->bar->ResetHealthBar();
    // The bar's own ReturnToPool does nothing, so the pooler is called directly. The entry is
    // erased last, since its bar is still read through the iterator until then.
    ObjectPooler::Instance()->ReturnToPool(entry->bar->Object());
    EnemyHealthDictionaty.erase(entry);
}

void EnemyHealthTracker::OnTowerDestroyed(EventPayload arg) {
    // A fallen tower is announced a second time as its object goes, when it has stopped running.
    const auto& tower = arg.As<TowerBase>();
    if (tower.HasFallen() && tower.IsRunning()) ShowEffect(kRuinEffectPool, tower.Position());
}

std::vector<EnemyHealthTracker::Entry>::iterator EnemyHealthTracker::Find(const Enemy::EnemyCombatHandler& enemy) {
    return std::ranges::lower_bound(EnemyHealthDictionaty, enemy.CreationOrder(), {}, &Entry::order);
}

Vec2 EnemyHealthTracker::GetScreenPosition(Vec3 worldPoint) const {
    // Taking the centre away before scaling makes the middle of the view zero: a viewport x of
    // 0.75 on a canvas 1000 wide gives 250.
    return (Vec2{Camera::Main()->WorldToViewportPoint(worldPoint)} - ui::kCentre) * CanvasRectTransform.Size();
}

}  // namespace Orvane::Valdrost
