#pragma once

#include "game/kit/EnemyType.h"
#include "game/kit/EventController.h"
#include "game/kit/TowerType.h"

#include <cstdint>
#include <set>
#include <string>

namespace Playtest {

/// What a run got through, over all its launches.
class Tally : public Tracked {
public:
    /// Counts what happens from now until the application quits.
    void CountLaunch();

    /// The members of a JSON object, without its braces.
    std::string ToJson() const;

    std::uint64_t frames = 0;
    /// Of game time.
    double seconds = 0;
    int launches = 0, matches = 0, wins = 0, losses = 0, waves = 0;
    /// Towers that stand when a match begins count for neither placements nor upgrades.
    int placements = 0, sales = 0, upgrades = 0;
    /// Runes and talents.
    int purchases = 0;
    std::set<TowerType> towerTypes;
    std::set<Orvane::Valdrost::EnemyType> enemyTypes;

private:
    void Count(EventID event, int& counter);
    void OnFrame();
    void OnLevelLoaded();
    void OnTowerPlaced(EventPayload arg);
    void OnTowerUpgraded() { upgrades += isSettingUp ? 0 : 1; }
    void OnEnemySpawned(EventPayload arg);
    void OnGameOver(EventPayload arg) { ++(arg.As<bool>() ? wins : losses); }
    void OnSceneRequested() { isSettingUp = true; }

    bool isSettingUp = false;
};

}  // namespace Playtest
