/*
 * Starts the whole game on files prepared in a temporary directory and checks what it loads, logs,
 * shows and writes back. A test stores its files while the game is closed and then launches, since
 * the save is read during the start. Expected errors have to be taken out of `log.errors`, or the
 * fixture fails the test at its end. The later tests send scene requests and match results through
 * the event controller and follow the switch frame by frame.
 */
#include "game/kit/GameplayPause.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "platform/core/Device.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <filesystem>

namespace Orvane::Valdrost {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using StartUp = GameTest;

TEST_F(StartUp, AFirstRunReachesTheMenuAndLeavesANewSave) {
    Launch();
    EXPECT_THAT(Service<World>().LoadedScenes(), ElementsAre(1, 2));
    EXPECT_EQ(Service<Device>().targetFrameRate, 60);
    EXPECT_EQ(Service<Device>().sleepTimeout, Device::kNeverSleep);
    EXPECT_THAT(log.warnings, Contains("Cannot load file at " + SavePath() + ". File does not exist!"));
    EXPECT_THAT(log.infos, Contains("Writing file for the first time!"));
    // The whole text is compared, so a new key, another order or another default shows up here.
    // The fixed epoch times hold only because the game under test does not follow the real clock.
    EXPECT_EQ(
        Files::Read(SavePath()),
        R"({"BlobVersion":0,"LastPlayerGameVersion":0,"UserName":"Anon","UserID":"Temp","CurrentMap":0,)"
        R"("PrimaryCurrency":0,"SecondaryCurrency":0,"TertiaryCurrency":0,"LastLaunchEpochTime":1767225600,)"
        R"("LastCloseEpochTime":1767225600,"PurchasedTalents":[],"UnlockedTowers":[],"UnlockedEnemies":[],)"
        R"("LastWaveData":{"LastWaveIndex":-1,"PlacedTower":[],"CurrentPlayerCurrency":0,"KingTowerHealth":0.0}})");
}

TEST_F(StartUp, EveryUnreadableSaveIsKeptAndTheRunStartsAfresh) {
    // Text cut short, a wrong type, numbers out of range, a list instead of an object, bytes after
    // a terminating zero, nesting too deep and a list too long. 2147483648 is one more than a
    // 32-bit int holds, and 4294967306 would wrap round to a believable 10. 1e99 is beyond a
    // float.
    const std::string damaged[] = {
        R"({"CurrentMap":7,"PrimaryCurr)",
        R"({"CurrentMap":"seven"})",
        R"({"CurrentMap":2147483648})",
        R"({"CurrentMap":7,"PrimaryCurrency":4294967306})",
        R"({"CurrentMap":7,"PrimaryCurrency":-2147483649})",
        R"({"CurrentMap":7,"LastWaveData":{"KingTowerHealth":1e99}})",
        R"([7])",
        std::string(R"({"CurrentMap":7})") + '\0' + "rest",
        std::string(100000, '['),
        fmt::format(R"({{"PurchasedTalents":[{}]}})", fmt::join(std::vector<int>(100000), ",")),
    };
    for (const std::string& bytes : damaged) {
        // The old run must be gone before the file is replaced, or whatever it writes while
        // closing could land on top of these bytes.
        Quit();
        StoreSave(bytes);
        Launch();
        // Several of these files hold a sound 7 ahead of the damage. A 0 shows that nothing is
        // taken over from a file that fails further on.
        EXPECT_EQ(PlayerRecord().CurrentMap, 0);
        // The exchange empties the list, so each round sees only its own error and none is left
        // for the fixture to complain about.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(StartsWith("Failed to load data due to: ")));
    }
    // Read only after the last round, which proves that no later copy replaced an earlier one. The
    // numbers start at 1, so `damaged[0]` is in ".damaged-1".
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_EQ(Files::Read(SavePath() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST_F(StartUp, ABlankSaveIsKeptAndTheRunStartsAfresh) {
    // No bytes at all, white space only, and a UTF-8 byte order mark with nothing behind it.
    const std::string blanks[] = {"", " \t\r\n", "\xEF\xBB\xBF"};
    for (const std::string& bytes : blanks) {
        Quit();
        StoreSave(bytes);
        Launch();
        EXPECT_EQ(PlayerRecord().CurrentMap, 0);
        // A blank file is worth a warning and no error: errors are not emptied here, so one would
        // fail the test at its end.
        EXPECT_THAT(std::exchange(log.warnings, {}),
                    Contains(StartsWith("Cannot load file at " + SavePath() + ". File is empty! It is kept as ")));
        EXPECT_THAT(Files::Read(SavePath()), StartsWith(R"({"BlobVersion":0,)"));
    }
    for (std::size_t i = 0; i < std::size(blanks); ++i) {
        EXPECT_EQ(Files::Read(SavePath() + ".damaged-" + std::to_string(i + 1)), blanks[i]);
    }
}

TEST_F(StartUp, ASaveOrPreferencesThatTheSystemWillNotReadStayAndAreNeverWritten) {
    // A link to itself: the system refuses to open it, whoever the game runs as, and yet a rename would replace it.
    const std::string preferences = directory.Path() + "/preferences.json";
    for (const std::string& path : {SavePath(), preferences}) {
        // The target is the link's own file name, which is resolved in the link's directory and so
        // leads back to itself.
        std::filesystem::create_symlink(std::filesystem::path{path}.filename(), path);
    }
    Launch();
    EXPECT_EQ(PlayerRecord().CurrentMap, 0);
    EXPECT_THAT(log.errors, Contains(AllOf(HasSubstr("The save " + SavePath() + " cannot be read"),
                                           HasSubstr("symbolic links"), HasSubstr("will not save over it"))));
    EXPECT_THAT(log.errors, Contains(AllOf(StartsWith(preferences + " cannot be read"), HasSubstr("symbolic links"))));

    // With an ordinary save, a change of currency followed by a scene request ends in a write, so
    // these steps give the game every occasion to save.
    CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, 5);
    OpenScene(ESceneIndex::EGameScene);
    Quit();
    log.errors.clear();
    // A write by renaming would leave a plain file in place of the link, so a link with its old
    // target means that nothing was written. Nor may the file be moved aside as a damaged one is.
    for (const std::string& path : {SavePath(), preferences}) {
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << path;
        EXPECT_EQ(std::filesystem::read_symlink(path), std::filesystem::path{path}.filename()) << path;
        EXPECT_FALSE(Files::Exists(path + ".damaged-1")) << path;
    }
}

TEST_F(StartUp, ASceneRequestSavesCurrenciesThenSwitchesThenWritesTheFile) {
    SkipTutorial();
    Launch();
    for (const ESceneIndex scene : {ESceneIndex::EGameScene, ESceneIndex::EMainMenu}) {
        CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, 5);
        // Nobody releases this hold in the test, so the check at the end of the round shows that
        // the scene change does it.
        GameplayPause::Hold(*FTUEController::Instance());
        bool wasSwitchingAtTheWrite = false;
        {
            // The log line marks the moment of the write, and the loading screen being up by then
            // shows that the switch had already begun. The block ends the redirection as soon as
            // the request returns, and no frame runs in between.
            const Log::Redirect watch{[&](Log::Level, std::string_view line) {
                if (line.starts_with("Data exists")) wasSwitchingAtTheWrite = Shows("LoadingScreen");
            }};
            EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, scene);
        }
        EXPECT_TRUE(wasSwitchingAtTheWrite);
        // Each round adds 5 gems, so the file holds 5 after the first request and 10 after the
        // second. The gems of this very round must be in it.
        EXPECT_THAT(Files::Read(SavePath()), HasSubstr(scene == ESceneIndex::EGameScene ? R"("PrimaryCurrency":5,)"
                                                                                        : R"("PrimaryCurrency":10,)"));
        AwaitScene(scene);
        EXPECT_THAT(Service<World>().LoadedScenes(), ElementsAre(1, int(scene)));
        EXPECT_FALSE(GameplayPause::IsPaused());
    }
}

TEST_F(StartUp, ASceneChangeNeverShowsTheLoadingPictureSeeThrough) {
    Launch();
    for (const ESceneIndex scene : {ESceneIndex::EGameScene, ESceneIndex::EMainMenu}) {
        EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, scene);
        int closingFrames = 0;
        const auto check = [&] {
            const ui::Rect* screen = Service<ui::Screen>().Find("LoadingScreen");
            // Once the loading screen is gone there is nothing left to check, and the wait ends.
            if (!screen) return true;
            const SceneObject& logo = *screen->Object().FindChild("Logo");
            // Whatever lies behind the logo, the new scene or its own darker copy, must never show through it.
            if (logo.IsActive()) {
                EXPECT_EQ(logo.Get<ui::Rect>().ScreenPose().opacity, 1);
            }
            const float cover = screen->Object().FindChild("LoadingCover")->Get<ui::Rect>().Opacity();
            // Counts the frames with the cover partly opaque. More than three of them mean that it
            // fades and does not jump.
            if (cover > 0 && cover < 1) ++closingFrames;
            return false;
        };
        ASSERT_TRUE(host->RunUntil(check, 5));
        EXPECT_GT(closingFrames, 3);
    }
}

TEST_F(StartUp, ASecondRequestIsIgnoredUntilTheFirstSceneIsActive) {
    Launch();
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EGameScene);
    // Asks for the menu again on every frame until the root of scene 3, the game scene, exists,
    // with five frames as the limit.
    for (int frame = 0; frame < 5 && !Service<World>().SceneRoot(3); ++frame) {
        EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EMainMenu);
        host->RunFrames();
    }
    host->RunSeconds(1);
    EXPECT_THAT(Service<World>().LoadedScenes(), ElementsAre(1, 3));
}

TEST_F(StartUp, OnlyAWinMovesOnAndTheArenaIndexStaysInRange) {
    // A win adds one and a loss nothing. A negative index counts as 0, so -9 becomes 1, and the
    // largest int stays, as one more would overflow.
    const struct {
        int stored;
        bool won;
        int next;
    } cases[] = {{3, true, 4}, {3, false, 3}, {-9, true, 1}, {2147483647, true, 2147483647}};
    for (const auto [stored, won, next] : cases) {
        Quit();
        StoreSave(R"({"CurrentMap":)" + std::to_string(stored) + "}");
        Launch();
        // A stored arena above 0 is taken as proof that the first tutorial stage is over, while -9
        // proves nothing.
        EXPECT_EQ(FTUEController::Instance()->IsFTUEStageComplete(0), stored > 0);
        EventController::TriggerEvent(EventID::EVENT_GAME_OVER, won);
        // No frame runs after the event, so the result must be on disk when the event returns. The
        // comma keeps 4 from matching 40.
        EXPECT_THAT(Files::Read(SavePath()), HasSubstr(R"("CurrentMap":)" + std::to_string(next) + ","));
    }
}

}  // namespace
}  // namespace Orvane::Valdrost
