#include "game/save/GameDataManager.h"
#include "playtest/Commands.h"
#include "playtest/Fault.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"
#include "playtest/Store.h"
#include "playtest/Tally.h"
#include "playtest/Watchdog.h"

namespace Playtest {
namespace {

/// In seconds. Some launches end at once, to catch the game in the middle of something.
constexpr float kShortLaunch = 10, kLongLaunch = 420;

/// One seed's launches, one after another.
class MonkeyRun {
public:
    MonkeyRun(std::uint64_t seed, double inSeconds) : random(seed), seconds(inSeconds) {}

    void Play() {
        while (tally.seconds < seconds) PlayLaunch();
    }

    Tally tally;

private:
    /// What no restart may lose.
    struct Progress {
        int arena = Sight::ArenaNumber();
        std::vector<int> talents = PlayerRecord().PurchasedTalents;

        bool operator==(const Progress&) const = default;
    };

    void PlayLaunch() {
        if (!progress || random.Below(2) == 0) ChangePlayer();
        session.options.seed = random.NextBits();
        session.Launch();
        if (progress && progress != Progress{}) Fault("the restart has lost progress");
        tally.CountLaunch();
        const Watchdog watchdog{session};
        if (Sight::ArenaNumber() > 1 && random.Below(2) == 0) JoinLate();

        const float length = random.Range(0, random.Below(3) == 0 ? kShortLaunch : kLongLaunch);
        Monkey{session, random.NextBits()}.Play(std::min(length, float(seconds - tally.seconds)));
        watchdog.CheckStoredFiles();
        progress = Progress{};
        random.Below(2) == 0 ? session.Quit() : Kill();
        session.CheckLog();
    }

    /// An empty data directory, or the save of someone who is further on, perhaps with some of the tutorial to come.
    void ChangePlayer() {
        progress.reset();
        WriteStored(session, Store::Save, std::nullopt);
        WriteStored(session, Store::Preferences, std::nullopt);
        if (random.Below(5) == 0) return;

        // Past the last arena they come round again, with every tower on offer.
        const int arena = 1 + random.Below(2 * int(session.content.levels.LevelPrefabMap.size()));
        session.StoreProgress(arena, random.Below(3) == 0 ? random.Below(20) : random.Below(2000));
        if (random.Below(3) > 0) return;
        WriteStored(session, Store::Preferences, fmt::format(R"({{"FTUE_INDEX_KEY":{}}})", random.Below(4)));
    }

    /// Opens the match at a checkpoint with towers and coins: chance alone would rarely see a last wave or a win.
    void JoinLate() {
        const Arena& arena = Sight::CurrentArena(session.content);
        auto& checkpoint = PlayerRecord().LastWaveData;
        checkpoint = {.LastWaveIndex = std::max(arena.waves.GetWaveCount() - 2 - random.Below(4), 0),
                      .CurrentPlayerCurrency = random.Below(10000)};
        // The game leaves out those that cannot stand.
        for (int towers = random.Below(100); towers > 0; --towers) {
            checkpoint.PlacedTower.push_back({{random.Below(arena.map.size.x), random.Below(arena.map.size.y)},
                                              TowerType(random.Below(int(EnumValues<TowerType>().size()))),
                                              random.Below(4)});
        }
        session.OpenMatch();
    }

    /// Leaves the files as they are at this moment, without what the game writes on its way out.
    void Kill() {
        const auto save = ReadStored(session, Store::Save), preferences = ReadStored(session, Store::Preferences);
        session.Quit();
        WriteStored(session, Store::Save, save);
        WriteStored(session, Store::Preferences, preferences);
    }

    Session session;
    Random random;
    double seconds;
    std::optional<Progress> progress;
};

}  // namespace

int RunMonkey(const Arguments& arguments) {
    const int seed = arguments.Number("--seed").value_or(1), minutes = arguments.Number("--minutes").value_or(5);
    MonkeyRun run{std::uint64_t(seed), minutes * 60.0};
    try {
        run.Play();
    } catch (const std::exception& fault) {
        Fault("seed {}, frame {}: {}", seed, run.tally.frames, fault.what());
    }
    fmt::print("{{\"seed\":{},\"minutes\":{},{}}}\n", seed, minutes, run.tally.ToJson());
    return 0;
}

}  // namespace Playtest
