#pragma once

#include "game/catalog/EnemyDatabase.h"
#include "game/screens/hud/EnemyHealthBridge.h"
#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

/// Keeps a large health bar over each enemy whose type asks for one; the others, and the towers, carry their own.
/// It also shows the effect of every enemy's death and of every tower's fall.
class EnemyHealthTracker final : public Component {
public:
    static constexpr std::string_view kBarPool = "ENEMY_HEALTH_BAR";
    static constexpr std::string_view kDeathEffectPool = "ENEMY_DEAD_VFX";
    static constexpr std::string_view kRuinEffectPool = "TOWER_DESTROY_VFX";

    /// The bars live in `canvas`.
    EnemyHealthTracker(const EnemyDatabase& inEnemyDatabase, const ui::Rect& canvas)
        : enemyDatabase(inEnemyDatabase), CanvasRectTransform(canvas) {}

private:
    struct Entry {
        /// The combat handler's creation order.
        std::uint64_t order;
        Handle<Enemy::EnemyCombatHandler> enemy;
        EnemyHealthBridge* bar;
    };

    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnAfterFrame(float deltaTime) override;
    void OnEnemyCreated(EventPayload arg);
    void OnEnemyHealthUpdated(EventPayload arg);
    void OnEnemyDead(EventPayload arg);
    void OnTowerDestroyed(EventPayload arg);
    /// From the centre of the canvas, in its units.
    Vec2 GetScreenPosition(Vec3 worldPoint) const;
    /// The entry of the enemy, or where it would go.
    std::vector<Entry>::iterator Find(const Enemy::EnemyCombatHandler& enemy);

    const EnemyDatabase& enemyDatabase;
    const ui::Rect& CanvasRectTransform;
    Subscriptions subscriptions;
    /// By the combat handler's creation order, side by side, as every frame walks them all.
    std::vector<Entry> EnemyHealthDictionaty;
};

}  // namespace Orvane::Valdrost
