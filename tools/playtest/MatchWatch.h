#pragma once

#include "game/catalog/LevelDataSO.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/towers/TowerBase.h"
#include "platform/ui/Window.h"

namespace Playtest {

/// The watchdog's rules for one match, from the loading of its level until another scene is asked for.
class MatchWatch : public Tracked {
public:
    explicit MatchWatch(const Orvane::Valdrost::Arena& inArena);

    /// At the end of every frame.
    void Check();

private:
    using Enemy = Orvane::Valdrost::Enemy::BaseEnemyController;

    /// An enemy since it last got anywhere or struck.
    struct Progress {
        Handle<Enemy> enemy;
        Vec3 position;
        float idleSeconds = 0;
        float targetHealth = 0;
    };
    /// A unit, and a tower, as they were when a panel covered the match.
    struct HaltedUnit {
        Handle<Component> unit;
        Vec3 position;
    };
    struct HaltedTower {
        Handle<TowerBase> tower;
        int beats;
    };

    void OnTowerPlaced() { areRoutesChecked = false; }
    void OnEnemySpawned(EventPayload arg);
    void OnEnemyDied(EventPayload arg);
    void OnPauseToggled() { isHalted &= IsCovered(); }
    void OnGameOver() { ++results; }

    /// A pausing panel is open, whether or not it has paused anything, or something else holds the pause.
    bool IsCovered() const;
    void CheckRoutes() const;
    static void CheckProgress(Progress& progress);
    void CheckWaves();
    void NoteHalt();
    void CheckHalt() const;
    void CheckWayToResume();

    const Orvane::Valdrost::Arena& arena;
    std::vector<Handle<ui::Window>> pausingPanels;
    bool areRoutesChecked = false;
    int results = 0;
    std::vector<Progress> enemies;
    float emptySeconds = 0;

    bool isHalted = false;
    std::vector<HaltedUnit> haltedUnits;
    std::vector<HaltedTower> haltedTowers;
    float trappedSeconds = 0;
};

}  // namespace Playtest
