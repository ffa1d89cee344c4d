/*
 * Turns a scenario into a running match that the benchmarks can time. A scenario names an arena
 * and a wave; ContentFor starts from the shipped content and gives that arena this wave and a
 * field full of towers. The Battle constructor launches a session on the result and taps its way
 * into the match. From then on the tally, fed by spawn and death events, tells the constructor,
 * Muster and FramesBeforePeak how far the wave has come.
 */
#include "Battle.h"

#include "game/kit/EventController.h"
#include "game/save/GameDataManager.h"
#include "playtest/Hands.h"
#include "playtest/Routes.h"
#include "playtest/Sight.h"

namespace Bench {
namespace {

using Playtest::ShippedContent;

constexpr std::size_t kTowerCount = 60;
constexpr float kEndlessHealth = 1e6f;
/// Long enough for the loading screen to go and the towers to settle.
constexpr float kCountdown = 3;
constexpr int kCrowdEntries = 20;
constexpr float kMusterSeconds = 4;

const Arena& ShippedArena(int number) { return ShippedContent().levels.LevelAt(number - 1).LevelPrefab; }
int ArenaCount() { return int(ShippedContent().levels.LevelPrefabMap.size()); }

/// The free cells that leave the routes as they are, nearest to a route first.
std::vector<Vec2i> BuildingPlots(const Arena& arena) {
    const Playtest::Routes routes{arena, {}};
    std::vector<Vec2i> plots;
    for (int i = 0; i < arena.map.size.x * arena.map.size.y; ++i) {
        const Vec2i cell{i % arena.map.size.x, i / arena.map.size.x};
        if (arena.IsFree(cell, {}) && !routes.Touch(cell)) plots.push_back(cell);
    }
    // Each plot is ranked by its straight-line distance to the closest route cell of any gate. The
    // sort is stable, so plots at equal distance keep their row-by-row order and the same arena
    // gets the same towers in every run.
    std::ranges::stable_sort(plots, {}, [&](Vec2i plot) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t gate = 0; gate < arena.map.gates.size(); ++gate) {
            for (const Vec2i cell : routes.From(gate)) nearest = std::min(nearest, glm::length(Vec2{cell - plot}));
        }
        return nearest;
    });
    return plots;
}

void BuildUp(Arena& arena, const TowerLevelData& table) {
    const std::vector<TowerType> types = table.GetAllUpgradableTowerTypes();
    arena.towers.clear();
    for (const Vec2i plot : BuildingPlots(arena)) {
        const std::size_t built = arena.towers.size();
        if (built == kTowerCount) break;
        const TowerType type = types[built % types.size()];
        const int levels = table.GetTowerStatsCount(type);
        // Types take turns, and each full round of them steps one level down from the top,
        // wrapping round. With 4 types of 3 levels each, towers 0 to 3 get level index 2, 4 to 7
        // get 1, 8 to 11 get 0, and tower 12 is back at 2.
        arena.towers.push_back({plot, type, levels - 1 - int(built / types.size()) % levels});
    }
}

Content ContentFor(const Scenario& scenario) {
    Content content = ShippedContent();
    for (TowerStatCollection& tower : content.towers.towerStatCollections) {
        for (TowerStat& level : tower.towerStatCollection) {
            // A level whose MaxHealth is 0 or less keeps it.
            if (level.MaxHealth > 0) level.MaxHealth = kEndlessHealth;
        }
    }
    Wave wave = scenario.wave;
    wave.TimeToStart = kCountdown;
    for (EnemySpawnInfo& entry : wave.EnemySpawnInfos) {
        entry.Stats.MaxHealth = kEndlessHealth;
        // An offer of boosts would pause the match.
        entry.Stats.CanDropXP = false;
    }
    Arena& arena = content.levels.LevelPrefabMap[std::size_t(scenario.arena - 1)].LevelPrefab;
    arena.waves.waves = {wave, wave};
    arena.StartCurrencyValue = 9999;
    BuildUp(arena, content.towers);
    return content;
}

}  // namespace

Scenario Scenario::BusiestWave() {
    Scenario busiest;
    for (int arena = 1; arena <= ArenaCount(); ++arena) {
        for (const Wave& wave : ShippedArena(arena).waves.waves) {
            // On a tie the later arena or wave wins.
            if (wave.UnitCount() >= busiest.wave.UnitCount()) busiest = {arena, wave};
        }
    }
    return busiest;
}

Scenario Scenario::Crowd(int enemies) {
    Scenario crowd;
    for (int arena = 1; arena <= ArenaCount(); ++arena) {
        if (ShippedArena(arena).map.cells.size() >= ShippedArena(crowd.arena).map.cells.size()) crowd.arena = arena;
    }
    const std::vector<EnemySpawnInfo> kinds = BusiestWave().wave.EnemySpawnInfos;
    for (std::size_t i = 0; i < kCrowdEntries; ++i) {
        const EnemySpawnInfo& kind = kinds[i % kinds.size()];
        // The division drops any remainder: 200 enemies make 20 entries of 10, while 210 would
        // also come out as 200. Entries go round the gates in turn, and a crowd of 0 still yields
        // a valid arena number.
        crowd.wave.EnemySpawnInfos.push_back({
            .SpawnLocation = SpawnLocations(i % ShippedArena(crowd.arena).map.gates.size()),
            .EnemyType = kind.EnemyType,
            .Stats = kind.Stats,
            .Count = enemies / kCrowdEntries,
        });
    }
    return crowd;
}

// The session is built from the altered content, which relies on content being declared before
// session in the class.
Battle::Battle(const Scenario& scenario)
    : unitCount(scenario.wave.UnitCount()), content(ContentFor(scenario)), session({}, content) {
    session.StoreProgress(scenario.arena);
    session.Launch();
    // Nothing is new to this player, so nothing is announced.
    for (const TowerType type : EnumValues<TowerType>()) PlayerRecord().UnlockedTowers.push_back(type);
    for (const EnemyType type : EnumValues<EnemyType>()) PlayerRecord().UnlockedEnemies.push_back(type);
    // Listening starts before the tap below, so that the first enemy is counted; the wait that
    // ends the constructor depends on it.
    EventController::StartListening(EventID::EVENT_ENEMY_SPAWNED, Bind(tally, &Tally::OnSpawned));
    EventController::StartListening(EventID::EVENT_ENEMY_DIED, Bind(tally, &Tally::OnGone));

    Playtest::Hands{session}.Tap("BattleButton");
    if (!Host().RunUntil([this] { return Spawned() > 0; }, 60)) session.Fail("the wave does not begin");
}

// Plays the scenario once in a trial battle of its own, then slides a window over the running
// sums. Enemy counts of 1, 3 and 2 give sums 0, 1, 4, 6; for 2 frames the windows hold 4 and 5, so
// the answer is 1. Ties go to the earlier window, and a wave shorter than the window gives 0.
int Battle::FramesBeforePeak(const Scenario& scenario, int frames) {
    constexpr std::size_t kLongestWave = 5 * 60 * 60;
    Battle battle{scenario};
    // The enemies on the field, summed over all the frames so far.
    std::vector<int> sums{0};
    while (battle.Gone() < battle.unitCount && sums.size() < kLongestWave) {
        battle.Host().RunFrames();
        sums.push_back(sums.back() + Playtest::Sight::EnemyCount());
    }
    int best = 0;
    for (int first = 0; first + frames < std::ssize(sums); ++first) {
        if (sums[first + frames] - sums[first] > sums[best + frames] - sums[best]) best = first;
    }
    return best;
}

void Battle::Muster() {
    // The frame time shrinks as the crowd grows: 200 units give 4 / 220, about 18 ms, and 2,000
    // give 4 / 2020, about 2 ms. The former value is put back once everyone is out, so later
    // frames run at the usual step.
    const float usual = std::exchange(Host().frameTime, kMusterSeconds / float(unitCount + kCrowdEntries));
    if (!Host().RunUntil([this] { return Spawned() == unitCount; }, 2 * kMusterSeconds)) session.Fail("no crowd comes");
    Host().frameTime = usual;
}

}  // namespace Bench
