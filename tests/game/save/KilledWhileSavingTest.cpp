#include "game/progression/CurrencyManager.h"
#include "game/progression/RuneTracker.h"
#include "game/save/FileDataService.h"
#include "game/save/GameDataManager.h"
#include "game/save/UserDataManager.h"
#include "platform/core/Random.h"
#include "platform/host/WindowlessHost.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Orva::SaveSystem {
namespace {

// Every part of a state follows from its number, so a mix of two states or a cut-off one shows.
std::vector<int> TalentsOf(int state) { return std::vector<int>(state % 7 * 300, state); }
std::string TextOf(int state) { return std::string(state % 5 * 3000, char('a' + state % 26)); }

UserDataManager& Saves() {
    UserDataManager& saves = UserDataManager::GetInstance();
    saves.RegisterService(std::make_unique<JsonDataService>(), nullptr);
    return saves;
}

/// Saves one state after another, and writes a byte to `progress` whenever one is on disk.
[[noreturn]] void SaveForEver(const std::string& directory, int state, int progress) {
    const WindowlessHost host{{.dataDirectory = directory}};
    for (UserDataManager& saves = Saves();; ++state) {
        UserDataBlob record;
        record.CurrentMap = state;
        record.PurchasedTalents = TalentsOf(state);
        saves.SaveUserData(record);
        Service<Preferences>().SetInt("state", state);
        Service<Preferences>().SetString("text", TextOf(state));
        if (!Service<Preferences>().Flush() || write(progress, ".", 1) != 1) _exit(1);
    }
}

/// Kills a saving process soon after its first save, and returns the last state that it had finished.
int KillASaver(const std::string& directory, int firstState, int delayMicroseconds) {
    int progress[2];
    EXPECT_EQ(pipe(progress), 0);
    const pid_t saver = fork();
    if (saver == 0) SaveForEver(directory, firstState, progress[1]);
    close(progress[1]);

    char mark = 0;
    EXPECT_EQ(read(progress[0], &mark, 1), 1);
    usleep(delayMicroseconds);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    int finished = firstState;
    while (read(progress[0], &mark, 1) == 1) ++finished;
    close(progress[0]);
    return finished;
}

TEST(KilledWhileSaving, TheSaveAndThePreferencesLoadAsTheOldStateOrTheNew) {
    LogCapture log;
    const TemporaryDirectory directory;
    Random moments;
    for (int kills = 0, state = 0; kills < 200; ++kills) {
        state = KillASaver(directory.Path(), state + 2, moments.Below(8000));
        const auto oldOrNew = testing::AnyOf(state, state + 1);

        const WindowlessHost host{{.dataDirectory = directory.Path()}};
        Saves().RefreshUserData<UserDataBlob>(UserDataManager::DEFAULT_SAVE_FILENAME, [&](auto record) {
            ASSERT_TRUE(record);
            EXPECT_THAT(record->CurrentMap, oldOrNew);
            EXPECT_EQ(record->PurchasedTalents, TalentsOf(record->CurrentMap));
        });
        const int stored = Service<Preferences>().GetInt("state");
        EXPECT_THAT(stored, oldOrNew);
        EXPECT_EQ(Service<Preferences>().GetString("text"), TextOf(stored));
    }
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

namespace Runes = Orvane::Valdrost;
constexpr int kGems = 100000;

/// Starts the game on `directory`, and waits until the start-up has read the files.
void StartGame(std::optional<WindowlessHost>& host, const std::string& directory) {
    host.emplace(WindowlessOptions{.dataDirectory = directory});
    Runes::StartGame(ShippedContent());
    const bool started =
        host->RunUntil([] { return Service<World>().SceneRoot(int(Runes::ESceneIndex::EMainMenu)); }, 5);
    if (!started) _exit(2);
}

/// Buys one rune after another, and writes a byte to `progress` when it begins and after each purchase.
[[noreturn]] void BuyForEver(const std::string& directory, int progress) {
    std::optional<WindowlessHost> host;
    StartGame(host, directory);
    if (write(progress, ".", 1) != 1) _exit(1);
    Runes::RuneTracker& tracker = *Runes::RuneTracker::Instance();
    for (const auto& [rarity, group] : tracker.pPlayerRuneCollection()) {
        for (const Runes::PlayerRune& rune : std::vector(group)) {
            if (!tracker.PurchaseRune(rune, rune.rune->runeCost) || write(progress, ".", 1) != 1) _exit(1);
        }
    }
    _exit(0);
}

/// The gems that a player who started with `kGems` would have after buying every rune that is owned.
int GemsLeftAfterTheOwnedRunes() {
    int gems = kGems;
    for (const auto& [rarity, group] : Runes::RuneTracker::Instance()->pPlayerRuneCollection()) {
        for (const Runes::PlayerRune& rune : group) gems -= rune.isOwned ? rune.rune->runeCost : 0;
    }
    return gems;
}

TEST(KilledWhileSaving, ARuneIsNeitherFreeNorLostWhereverItsPurchaseIsCut) {
    LogCapture log;
    Random moments;
    int purchasesCut = 0;
    for (int kills = 0; kills < 100; ++kills) {
        const TemporaryDirectory directory;
        Files::Write(directory.Path() + UserDataManager::DEFAULT_SAVE_FILENAME,
                     fmt::format(R"({{"CurrentMap":1,"PrimaryCurrency":{}}})", kGems));
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t buyer = fork();
        if (buyer == 0) BuyForEver(directory.Path(), progress[1]);
        close(progress[1]);
        // Once the first purchase is done, and so whatever the speed of this build.
        char mark = 0;
        ASSERT_EQ(read(progress[0], &mark, 1), 1);
        ASSERT_EQ(read(progress[0], &mark, 1), 1);
        usleep(moments.Below(20000));
        kill(buyer, SIGKILL);
        int status = 0;
        waitpid(buyer, &status, 0);
        int purchases = 1;
        while (read(progress[0], &mark, 1) == 1) ++purchases;
        close(progress[0]);
        if (WIFSIGNALED(status)) ++purchasesCut;

        std::optional<WindowlessHost> host;
        StartGame(host, directory.Path());
        EXPECT_EQ(Runes::CurrencyManager::Instance()->GetCurrencyCount(Runes::CurrencyType::CURRENCY_GEM),
                  GemsLeftAfterTheOwnedRunes())
            << "after " << purchases << " purchases";
        EXPECT_FALSE(Service<Preferences>().Has(Runes::CurrencyManager::kGemsAfterPurchaseKey));
    }
    EXPECT_GT(purchasesCut, 20) << "the kills must come in the middle of the purchases";
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Orva::SaveSystem
