/*
 * Follows every spawned enemy until it dies and gives it an edge marker while it is off the
 * screen. Each frame projects the enemy to screen pixels, tests that point against the view, and
 * then takes, keeps or returns a marker through SetMarked. Markers that are held are placed on the
 * rail afterwards.
 */
#include "game/screens/hud/EnemyTracker.h"

#include "game/units/enemies/EnemyDeathData.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {
namespace {

/// The edge itself counts as outside.
bool IsInsideScreen(Vec2 point, const ui::Box& view) {
    return glm::all(glm::lessThan(glm::abs(point - view.centre), view.size / 2.0f));
}

}  // namespace

void EnemyTracker::OnStart() {
    EventController::StartListening(EventID::EVENT_ENEMY_SPAWNED, Bind(*this, &EnemyTracker::OnEnemySpawned));
    EventController::StartListening(EventID::EVENT_ENEMY_DIED, Bind(*this, &EnemyTracker::OnEnemyDead));
}

void EnemyTracker::OnAfterFrame(float) {
    if (enemyTrackers.empty()) return;
    const Camera& camera = *Camera::Main();
    const ui::Box inView = view.ScreenBox(), onRail = rail.ScreenBox();
    const float pixelsPerUnit = ui::Canvas::PixelsPerUnit();
    constexpr std::size_t kLookAhead = 4;
    for (std::size_t i = 0; i < enemyTrackers.size(); ++i) {
        if (i + kLookAhead < enemyTrackers.size()) enemyTrackers[i + kLookAhead].enemy.Prefetch();
        Entry& entry = enemyTrackers[i];
        const Vec2 point = camera.WorldToScreenPoint(entry.enemy->Position());
        SetMarked(entry, !IsInsideScreen(point, inView));
        // No marker means the enemy is in view or the pool had none to give; in the second case
        // the next frame tries again.
        if (!entry.marker) continue;
        const Vec2 clamped = glm::clamp(point, onRail.Min(), onRail.Max());
        // Positions are in pixels until here, and the division turns them into canvas units. With
        // a rail ending at x 900, a point at 1200 is clamped to 900 and the pointer gets 300 to
        // the right.
        entry.marker->Place((clamped - onRail.centre) / pixelsPerUnit, point - clamped);
    }
}

void EnemyTracker::OnEnemyDead(EventPayload arg) { DisposeEntry(arg.As<Enemy::EnemyDeathData>().EnemyController); }

void EnemyTracker::DisposeEntry(Enemy::BaseEnemyController& enemy) {
    const auto entry = std::ranges::find(enemyTrackers, Handle{enemy}, &Entry::enemy);
    if (entry == enemyTrackers.end()) return;
    // The marker goes back before the entry is erased, as the entry holds the pointer to it.
    SetMarked(*entry, false);
    enemyTrackers.erase(entry);
}

void EnemyTracker::SetMarked(Entry& entry, bool marked) const {
    // Nothing to do when the state already fits, which lets OnAfterFrame call this every frame
    // without taking a new marker each time.
    if (marked == (entry.marker != nullptr)) return;
    if (!marked) return std::exchange(entry.marker, nullptr)->ReturnToPool();
    entry.marker = Helper::ObjectPooling::ObjectPooler::Instance()->Spawn<EnemyMarker>(iconPoolTag, Vec3{0});
    if (entry.marker) entry.marker->OnInstantiate(EnemyDB.GetOffScreenTracker(entry.enemy->GetEnemyType()));
}

}  // namespace Orvane::Valdrost
