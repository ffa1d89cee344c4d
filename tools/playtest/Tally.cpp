/*
 * Keeps totals by listening to game events and to the world's frame signal. `CountLaunch` hooks up
 * the handlers, these raise the counters, and `ToJson` prints them. A scene request sets
 * `isSettingUp` and a loaded level clears it, so towers placed in between are left out.
 */
#include "playtest/Tally.h"

#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/towers/TowerBase.h"
#include "platform/scene/World.h"

#include <fmt/core.h>

namespace Playtest {

// Adds to the totals and resets none, so that one tally can span several launches. Call it once
// for each.
void Tally::CountLaunch() {
    using enum EventID;
    ++launches;
    Service<World>().drawDue.Add(Bind(*this, &Tally::OnFrame));
    EventController::StartListening(EVENT_LOAD_SCENE_REQUEST, Bind(*this, &Tally::OnSceneRequested));
    EventController::StartListening(EVENT_LEVEL_PREFAB_LOADED, Bind(*this, &Tally::OnLevelLoaded));
    EventController::StartListening(EVENT_TOWER_PLACED, Bind(*this, &Tally::OnTowerPlaced));
    EventController::StartListening(EVENT_TOWER_UPGRADED, Bind(*this, &Tally::OnTowerUpgraded));
    EventController::StartListening(EVENT_ENEMY_SPAWNED, Bind(*this, &Tally::OnEnemySpawned));
    EventController::StartListening(EVENT_GAME_OVER, Bind(*this, &Tally::OnGameOver));
    Count(EVENT_WAVE_COMPLETED, waves);
    Count(EVENT_TOWER_SOLD, sales);
    Count(EVENT_RUNE_PURCHASED, purchases);
    Count(EVENT_TALENT_PURCHASED_UI_UPDATE, purchases);
}

// `seconds` is not among them, and the two sets give only their sizes, the number of different
// types met.
std::string Tally::ToJson() const {
    return fmt::format(R"("frames":{},"launches":{},"matches":{},"wins":{},"losses":{},"waves":{},"placements":{},)"
                       R"("sales":{},"upgrades":{},"purchases":{},"towerTypes":{},"enemyTypes":{})",
                       frames, launches, matches, wins, losses, waves, placements, sales, upgrades, purchases,
                       towerTypes.size(), enemyTypes.size());
}

// The listener keeps a reference to the counter, so pass only one that lives as long as the
// listener, such as a member of this tally.
void Tally::Count(EventID event, int& counter) {
    EventController::StartListening(event, Bind(*this, [&counter](EventPayload) { ++counter; }));
}

void Tally::OnFrame() {
    ++frames;
    seconds += DeltaTime();
}

void Tally::OnLevelLoaded() {
    ++matches;
    isSettingUp = false;
}

void Tally::OnTowerPlaced(EventPayload arg) {
    if (isSettingUp) return;
    ++placements;
    towerTypes.insert(arg.As<TowerBase>().pTowerType());
}

void Tally::OnEnemySpawned(EventPayload arg) {
    enemyTypes.insert(arg.As<Orvane::Valdrost::Enemy::BaseEnemyController>().GetEnemyType());
}

}  // namespace Playtest
