/*
 * Drives the main menu and its settings panel by touch and compares what they show with what is on
 * disk. Both suite names stand for the same fixture, so they differ only in the test reports. A
 * test stores a save or preferences first and launches afterwards, because the game takes them up
 * at launch. Where something has to last, the test reads the files or launches again.
 */
#include "game/kit/AudioManager.h"
#include "game/kit/GameplayPause.h"
#include "game/screens/menu/MenuTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace Orvane::Valdrost;
using Orvane::Helper::AudioManagement::AudioManager;

using MainMenu = MenuTest;
using Settings = MenuTest;

TEST_F(MainMenu, ShowsTheSavedArenaAndStartsItWithoutItsCheckpoint) {
    // CurrentMap counts from 0 and goes on past the last arena. With 10 arenas this stores 11,
    // which is titled "Arena 12" and wraps round to the second arena's picture.
    const std::size_t secondLap = content.levels.LevelPrefabMap.size() + 1;
    StoreSave(fmt::format(R"({{"CurrentMap":{},"LastWaveData":{{"LastWaveIndex":2}}}})", secondLap));
    Launch();
    EXPECT_EQ(LabelOf("ArenaName").Text(), fmt::format("Arena {}", secondLap + 1));
    EXPECT_EQ(Element("ArenaPicture").Object().Get<ui::Image>().sprite.name, "arena:2");

    // A leftover from an earlier round, so that the 0 at the end shows that starting a match
    // clears it.
    CurrencyManager::Instance()->CurrentRoundGems = 7;
    Tap("BattleButton");
    AwaitScene(ESceneIndex::EGameScene);
    // An index of -1 means no checkpoint. The file is read, so the 2 stored above must have been
    // overwritten on disk and not just in memory.
    EXPECT_EQ(SaveOnDisk()["LastWaveData"]["LastWaveIndex"], -1);
    EXPECT_EQ(CurrencyManager::Instance()->CurrentRoundGems, 0);
}

TEST_F(MainMenu, TheRunesWaitForTheFirstMatch) {
    // Empty preferences replace those of the fixture, which has already skipped the tutorial, and
    // make this a new player.
    StorePreferences("{}");
    Launch();
    EXPECT_FALSE(Element("RunesTab").Object().Get<ui::Button>().IsInteractable());
    EXPECT_TRUE(CanTap("BattleButton"));
}

TEST_F(MainMenu, EveryControlIsLargeEnoughAndNoneCoversAnother) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{1080, 2520}}) {
        // The size is an option of the launch, so the game is started anew for both shapes.
        options.screenSize = size;
        LaunchWithGems(0);
        const std::vector<std::vector<std::string_view>> tabs{
            {"RunesTab", "RuneTowerArcher", "CommonRunes", "EpicRunes", "RuneCell0", "RuneCell5"},
            {"TalentsTab", "TalentCell0"},
            {"BattleTab", "BattleButton"},
        };
        // The first name in a row is the tab itself. It is tapped to bring up the others and then
        // has to be tappable still.
        for (const auto& controls : tabs) {
            Tap(controls.front());
            host->RunSeconds(0.5f);
            for (const std::string_view name : controls) EXPECT_TRUE(CanTap(name)) << name;
            EXPECT_TRUE(CanTap("SettingsButton"));
            for (const ui::Control* control : Service<ui::Screen>().LiveControls()) {
                // The shorter side counts, so a control 200 wide and 40 high fails.
                const Vec2 target = control->Element().Size();
                EXPECT_GE(std::min(target.x, target.y), 48) << control->Object().name;
            }
        }
    }
}

TEST_F(MainMenu, EveryTabSaysWhereItLeadsAndTheOpenOneLoudest) {
    Launch();
    const std::string_view tabs[] = {"RunesTab", "BattleTab", "TalentsTab"};
    for (const std::string_view open : tabs) {
        Tap(open);
        for (const std::string_view tab : tabs) {
            const SceneObject& caption = *Element(tab).Object().FindChild("Caption");
            ASSERT_TRUE(caption.IsActive()) << tab;
            const float opacity = caption.Get<ui::Rect>().ScreenPose().opacity;
            // Full opacity has to go with the open tab and with no other. The closed ones must lie
            // above 0.5 and below 1, so they are dimmer but can still be read.
            EXPECT_EQ(opacity == 1, tab == open) << tab;
            EXPECT_GT(opacity, 0.5f) << tab;
        }
    }
}

TEST_F(Settings, TheSoundSwitchShowsWhenTheSoundIsOff) {
    Launch();
    Tap("SettingsButton");
    // The row holds one look for either state. The toggle decides which of the two is read, so the
    // icon is taken from the look that belongs to the present state.
    const auto icon = [] {
        const SceneObject& row = Element("SoundSwitch").Object();
        const SceneObject& look = *row.FindChild(row.Get<ui::Toggle>().IsOn() ? "On" : "Off");
        return look.FindChild("Icon")->Get<ui::Image>().sprite.name;
    };
    EXPECT_EQ(icon(), "sound");
    Tap("SoundSwitch");
    EXPECT_EQ(icon(), "sound_off");
}

TEST_F(Settings, EveryWayOutStoresTheSwitches) {
    const struct {
        ESceneIndex scene;
        /// Empty: the game is quit with the panel open.
        std::string_view wayOut;
    } cases[] = {
        {ESceneIndex::EMainMenu, "SettingsClose"},
        {ESceneIndex::EMainMenu, "SettingsDone"},
        {ESceneIndex::EMainMenu, ""},
        {ESceneIndex::EGameScene, "SettingsDone"},
        {ESceneIndex::EGameScene, "HomeButton"},
    };
    for (const auto& [scene, wayOut] : cases) {
        SCOPED_TRACE(wayOut);
        // The case before leaves sound and vibration switched off. This one needs both on again: a
        // single tap must mute the sound, and HapticsSetting is expected to be 1.
        Quit();
        SkipTutorial();
        Launch();
        if (scene != ESceneIndex::EMainMenu) OpenScene(scene);
        Tap("SettingsButton");
        // Opening the panel pauses a match, while the menu has nothing to pause.
        EXPECT_EQ(GameplayPause::IsPaused(), scene == ESceneIndex::EGameScene);
        Tap("SoundSwitch");
        EXPECT_TRUE(AudioManager::Instance()->MuteSounds);
        if (!wayOut.empty()) Tap(wayOut);
        host->RunSeconds(1);
        EXPECT_FALSE(GameplayPause::IsPaused());

        // For the case without a way out, this launch is what ends the game with the panel open.
        // The mute must then come back from the stored preferences.
        Launch();
        EXPECT_EQ(PreferencesOnDisk()["SFXSetting"], 0);
        EXPECT_EQ(PreferencesOnDisk()["HapticsSetting"], 1);
        EXPECT_TRUE(AudioManager::Instance()->MuteSounds);
        Tap("SettingsButton");
        EXPECT_FALSE(Element("SoundSwitch").Object().Get<ui::Toggle>().IsOn());
        Tap("VibrationSwitch");
        EXPECT_FALSE(AudioManager::Instance()->canVibrate);
    }
}

}  // namespace
