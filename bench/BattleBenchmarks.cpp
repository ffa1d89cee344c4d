#include "Battle.h"
#include "Benchmarks.h"
#include "Measure.h"
#include "game/battlefield/TowerPlacement.h"
#include "game/kit/GameplayPause.h"
#include "platform/host/OffscreenView.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "playtest/Hands.h"
#include "playtest/Routes.h"
#include "playtest/Sight.h"

namespace Bench {
namespace {

namespace Sight = Playtest::Sight;

/// The busiest wave, run up to its fullest frames: as many as the benchmark has iterations.
std::unique_ptr<Battle> BusiestBattle(benchmark::State& state) {
    const Scenario scenario = Scenario::BusiestWave();
    const int lead = Battle::FramesBeforePeak(scenario, int(state.max_iterations));
    auto battle = std::make_unique<Battle>(scenario);
    battle->Host().RunFrames(lead);
    state.SetLabel(fmt::format("arena {}, wave of {}", scenario.arena, scenario.wave.UnitCount()));
    return battle;
}

/// Figures from a match that has gone wrong or stood still would mean nothing.
void CheckStillRunning(Battle& battle) {
    battle.Session().CheckLog();
    if (GameplayPause::IsPaused()) battle.Session().Fail("the match is paused");
}

/// Times `frame` once for each iteration, on the wall and in this thread's processor time. Where the second is near
/// the first, this thread is what holds a frame up; where it is well below, the wait is for the driver's threads.
void TimeFrames(benchmark::State& state, Battle& battle, const std::function<void()>& frame) {
    std::vector<double> times, ownTimes, enemies;
    for (auto _ : state) {
        const Stopwatch watch;
        const ThreadStopwatch own;
        frame();
        ownTimes.push_back(own.Milliseconds());
        times.push_back(watch.Milliseconds());
        enemies.push_back(Sight::EnemyCount());
    }
    CheckStillRunning(battle);
    state.counters["mean_ms"] = Mean(times);
    state.counters["p95_ms"] = Percentile(times, 95);
    state.counters["own_thread_ms"] = Mean(ownTimes);
    state.counters["enemies"] = Mean(enemies);
    state.counters["towers"] = double(Sight::Towers().size());
}

struct CrowdCost {
    std::vector<double> milliseconds, enemies;

    /// Adds two seconds' frames, each in the processor time of this thread alone. Time on the wall would count other
    /// work on the machine, and the process's time the graphics driver's threads. A frame that another program's
    /// burst has slowed is still dearer than it should be, which the median of many frames leaves out.
    void Measure(int crowd) {
        constexpr int kFrames = 120;
        Battle battle{Scenario::Crowd(crowd)};
        battle.Muster();
        for (int frame = 0; frame < kFrames; ++frame) {
            const ThreadStopwatch own;
            battle.Host().RunFrames();
            milliseconds.push_back(own.Milliseconds());
        }
        enemies.push_back(Sight::EnemyCount());
        CheckStillRunning(battle);
    }
};

/// A free cell on a route, which a tower would turn without closing it.
Vec2i CellOnRoute(Battle& battle) {
    const Arena& arena = Sight::CurrentArena(battle.Session().content);
    std::vector<Vec2i> built;
    for (const PreplacedTowerData& tower : arena.towers) built.push_back(tower.cell);
    const Playtest::Routes routes{arena, built};
    for (std::size_t gate = 0; gate < arena.map.gates.size(); ++gate) {
        for (const Vec2i cell : routes.From(gate)) {
            std::vector<PreplacedTowerData> towers = arena.towers;
            towers.push_back({cell});
            if (arena.IsFree(cell, arena.towers) && arena.AreRoutesOpen(towers)) return cell;
        }
    }
    battle.Session().Fail("no route can be turned");
}

/// Drags an archer over the cell and lifts the finger, which the next frame will hear of.
void DropArcher(Battle& battle, Vec2i cell) {
    WindowlessHost& host = battle.Host();
    host.Press(Service<ui::Screen>().Find("CardArcher")->ScreenCentre());
    host.RunFrames(2);
    const Vec2 finger =
        Playtest::Hands{battle.Session()}.PointOf(cell) - Service<World>().FindActive<TowerPlacement>()->DragOffset();
    host.Move(finger);
    host.RunSeconds(0.1f);
    host.Release(finger);
}

}  // namespace

void BusiestWaveLogic(benchmark::State& state) {
    const auto battle = BusiestBattle(state);
    TimeFrames(state, *battle, [&] { battle->Host().RunFrames(); });
}

void BusiestWaveDrawn(benchmark::State& state) {
    const auto battle = BusiestBattle(state);
    // A player's frame also goes to the window and is shown, where there is a display.
    OffscreenView view{battle->Session().content.assets->models, ShownIn::Window};
    // The first frame makes the interface's pictures, which Loading counts.
    view.Draw();
    FrameStats most;
    TimeFrames(state, *battle, [&] {
        battle->Host().RunFrames();
        const FrameStats stats = view.Draw();
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    });
    state.counters["most_draw_calls"] = most.drawCalls;
    state.counters["most_triangles"] = most.triangles;
    state.counters["presented"] = view.Presents() ? 1 : 0;
    if (const char* path = std::getenv("VALDROST_BENCH_PICTURE")) view.Save(path);
}

void QuietFrameAllocations(benchmark::State& state) {
    const auto battle = BusiestBattle(state);
    std::vector<double> counts;
    for (auto _ : state) {
        const int comingsAndGoings = battle->Spawned() + battle->Gone();
        const std::size_t before = AllocationCount();
        battle->Host().RunFrames();
        const std::size_t made = AllocationCount() - before;
        if (battle->Spawned() + battle->Gone() == comingsAndGoings) counts.push_back(double(made));
    }
    CheckStillRunning(*battle);
    state.counters["median"] = Percentile(counts, 50);
    state.counters["mean"] = Mean(counts);
    state.counters["quiet_frames"] = double(counts.size());
}

void CrowdRatio(benchmark::State& state) {
    CrowdCost few, many;
    for (auto _ : state) {
        few.Measure(200);
        many.Measure(2000);
    }
    const double fewCost = Percentile(few.milliseconds, 50), manyCost = Percentile(many.milliseconds, 50);
    state.counters["ms_at_200"] = fewCost;
    state.counters["ms_at_2000"] = manyCost;
    state.counters["ratio"] = manyCost / fewCost;
    state.counters["mean_ratio"] = Mean(many.milliseconds) / Mean(few.milliseconds);
    state.SetLabel(fmt::format("{} and {} enemies left at the end", Mean(few.enemies), Mean(many.enemies)));
}

void Placement(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        Battle battle{Scenario::Crowd(200)};
        battle.Muster();
        const Vec2i cell = CellOnRoute(battle);
        DropArcher(battle, cell);
        const Stopwatch watch;
        battle.Host().RunFrames();
        times.push_back(watch.Milliseconds());
        if (!Sight::TowerAt(cell)) battle.Session().Fail("the tower was not placed");
        CheckStillRunning(battle);
        state.counters["enemies"] = Sight::EnemyCount();
    }
    state.counters["median_ms"] = Percentile(times, 50);
    state.counters["p95_ms"] = Percentile(times, 95);
}

}  // namespace Bench
