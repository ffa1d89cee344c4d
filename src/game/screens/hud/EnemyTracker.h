#pragma once

#include "game/catalog/EnemyDatabase.h"
#include "game/screens/hud/EnemyMarker.h"
#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost {

/// Marks each enemy that is out of view at the nearest point of the view's edge. An enemy holds a marker only
/// for as long as it is out there.
class EnemyTracker final : public Component {
public:
    static constexpr std::string_view iconPoolTag = "ENEMY_MARKER";

    /// `inView` is the part of the screen that shows the field. The markers live in `inRail` and run along its edge.
    EnemyTracker(const EnemyDatabase& enemies, const ui::Rect& inView, const ui::Rect& inRail)
        : EnemyDB(enemies), view(inView), rail(inRail) {}

private:
    struct Entry {
        Handle<Enemy::BaseEnemyController> enemy;
        EnemyMarker* marker = nullptr;
    };

    void OnStart() override;
    void OnAfterFrame(float deltaTime) override;
    void OnEnemySpawned(EventPayload arg) { enemyTrackers.push_back({arg.As<Enemy::BaseEnemyController>()}); }
    void OnEnemyDead(EventPayload arg);
    void DisposeEntry(Enemy::BaseEnemyController& enemy);
    void SetMarked(Entry& entry, bool marked) const;

    const EnemyDatabase& EnemyDB;
    const ui::Rect& view;
    const ui::Rect& rail;
    std::vector<Entry> enemyTrackers;
};

}  // namespace Orvane::Valdrost
