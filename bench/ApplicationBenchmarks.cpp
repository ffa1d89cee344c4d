#include "Battle.h"
#include "Benchmarks.h"
#include "Measure.h"
#include "game/kit/ESceneIndex.h"
#include "game/kit/EventController.h"
#include "game/scenes/StartGame.h"
#include "platform/audio/Mixer.h"
#include "platform/host/DataFiles.h"
#include "platform/host/OffscreenView.h"
#include "platform/ui/Screen.h"
#include "playtest/Sight.h"

#include <thread>

namespace Bench {
namespace {

namespace Sight = Playtest::Sight;

/// Runs and draws frames as the window does: in real time, and no more than 60 a second.
void RunInRealTime(WindowlessHost& host, OffscreenView& view, const std::function<bool()>& done) {
    constexpr double kPeriod = 1.0 / 60, kPatience = 20;
    for (const Stopwatch wait; wait.Seconds() < kPatience;) {
        const Stopwatch frame;
        host.RunFrames();
        view.Draw();
        if (done()) return;
        std::this_thread::sleep_for(std::chrono::duration<double>{kPeriod - frame.Seconds()});
        host.frameTime = float(frame.Seconds());
    }
    throw std::runtime_error{"the scene does not open"};
}

void ChangeScene(Battle& battle, ESceneIndex scene, bool (*isOpen)()) {
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, scene);
    if (!battle.Host().RunUntil(isOpen, 5)) battle.Session().Fail("the scene does not open");
}

}  // namespace

void Memory(benchmark::State& state) {
    // The heap takes a few matches to find its size.
    constexpr int kWarmUpRounds = 5, kRounds = 50;
    constexpr float kMatchSeconds = 20;
    Battle battle{Scenario::BusiestWave()};
    // With a mixer the tunes and sounds are synthesised and kept, as they are in the window.
    Mixer& mixer = Services::Provide<Mixer>();
    std::vector<float> samples(kSampleRate);
    std::vector<double> resident;
    for (auto _ : state) {
        for (int round = 0; round <= kWarmUpRounds + kRounds; ++round) {
            ChangeScene(battle, ESceneIndex::EMainMenu, Sight::IsInMenu);
            ChangeScene(battle, ESceneIndex::EGameScene, Sight::IsInMatch);
            battle.Host().RunSeconds(kMatchSeconds);
            mixer.Mix(samples);
            resident.push_back(ResidentMegabytes());
        }
    }
    battle.Session().CheckLog();
    state.counters["most_MB"] = Percentile(resident, 100);
    state.counters["growth_MB"] = resident.back() - resident[kWarmUpRounds];
}

void Loading(benchmark::State& state) {
    // It only keeps the log and the save: the launch itself is made here, piece by piece.
    const Playtest::Session session;
    session.StoreProgress(Scenario::Crowd(0).arena);
    for (auto _ : state) {
        const Stopwatch start;
        const Content content{ContentFolder{DataFiles::ContentDirectory()}};
        WindowlessHost host{session.options};
        Services::Provide<Mixer>();
        OffscreenView view{content.assets->models};
        StartGame(content);
        RunInRealTime(host, view, Sight::IsInMenu);
        state.counters["start_to_menu_s"] = start.Seconds();

        const Stopwatch look;
        RunInRealTime(host, view, [&] { return look.Seconds() > 1; });
        const Vec2 button = Service<ui::Screen>().Find("BattleButton")->ScreenCentre();
        host.Press(button);
        host.RunFrames(2);
        host.Release(button);
        const Stopwatch tap;
        RunInRealTime(host, view, Sight::IsInMatch);
        state.counters["menu_to_match_s"] = tap.Seconds();
    }
    session.CheckLog();
}

}  // namespace Bench
