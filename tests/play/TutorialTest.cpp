/*
 * Plays the tutorial the way a new player would: FollowStep reads from the screen whether to tap
 * anywhere, tap under the hand or drag along it, and FollowUntilStage repeats that until the stage
 * index moves. Each followed step also checks that the bubble, the frame and the hand leave the
 * needed controls in sight. Other helpers lead through the menu, into a match and home again.
 * Progress and arena have to be set before Launch, and a relaunch goes on from what the game
 * itself has stored.
 */
#include "game/kit/GameplayPause.h"
#include "game/progression/FTUEController.h"
#include "game/progression/RuneTracker.h"
#include "game/screens/hud/TowerInteractor.h"
#include "game/screens/hud/TowerSpawnButton.h"
#include "game/screens/tutorial/Spotlight.h"
#include "game/screens/tutorial/TutorialHand.h"
#include "game/waves/EnemySpawner.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Arming.h"
#include "support/MatchTest.h"

using namespace Orvane::Valdrost;

namespace {

// The stages count from 0 to 3, so a stage index of 4 means that the tutorial is finished.
constexpr int kStageCount = 4;

/// A new player who does what the hand shows, and nothing else.
class TutorialTest : public MatchTest {
protected:
    TutorialTest() { UseEnemy(R"({"health": 0.01})"); }

    /// One wave of one enemy, scaled like this, which pays plenty of gems.
    void UseEnemy(std::string_view scale) {
        // The doubled braces are for fmt and come out single; the lone pair takes `scale`. It
        // changes `content`, so it has an effect only before the next Launch.
        SetArena({"...1...", ".......", ".......", ".......", ".......", ".......", ".......", "...K..."},
                 fmt::format(R"("waves": [{{"countdown": 30, "spacing": 0.5, "loot": {{"GEMS": 1000}}, "scale": {},)"
                             R"( "spawns": [{{"enemy": "SMALL"}}]}}])",
                             scale));
    }

    static int Stage() { return FTUEController::Instance()->GetCurrentIndex(); }
    // Being on the screen is not enough: the control takes taps only once it is armed, some time
    // after it appears.
    static bool CanTapAnywhere() {
        const ui::Rect* anywhere = Service<ui::Screen>().Find("TapAnywhere");
        return anywhere && anywhere->Object().Get<ui::Arming>().IsArmed();
    }
    // To be called only while a step is showing its text, since the element has to be there.
    static std::string Said() { return Service<ui::Screen>().Find("TutorialText")->Object().Get<ui::Label>().Text(); }
    static int Gems() { return CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::CURRENCY_GEM); }
    static bool HasRuneEquipped() {
        return RuneTracker::Instance()->GetRuneDataArr(TowerType::Archer)[0].rune.has_value();
    }
    static std::size_t TowerCount() { return The<TowerPlacement>().OccupiedTilesMap().size(); }

    // The stage lives in the preferences, the arena and the gems in the save. Call it with the
    // game closed, or the running game may write over both.
    void StoreProgress(int stage, int arena, int gems) const {
        StorePreferences(fmt::format(R"({{"FTUE_INDEX_KEY": {}}})", stage));
        StoreSave(fmt::format(R"({{"CurrentMap": {}, "PrimaryCurrency": {}}})", arena, gems));
    }

    /// What the step shows must leave in sight what the player needs: the cards, the rarities, the price to pay.
    static void ExpectNothingNeededIsCovered() {
        const auto box = [](std::string_view name) { return Service<ui::Screen>().Find(name)->ScreenBox(); };
        // An overlap counts only if it is more than one unit both ways, so edges that touch or
        // round badly are let through: 40 by 0.5 covers nothing.
        const auto covers = [](const ui::Box& over, const ui::Box& under) {
            const Vec2 overlap = over.Overlap(under).size;
            return overlap.x > 1 && overlap.y > 1;
        };
        const ui::Box bubble = box("TutorialBubble");
        // Either background may be missing or hidden in a step. Both names must belong to a
        // Spotlight, because the cast does not check it.
        for (const char* background : {"Spotlight", "ClearSpotlight"}) {
            const auto* spotlight = Service<ui::Screen>().Find(background);
            if (!spotlight || !spotlight->IsVisible()) continue;
            if (const auto frame = static_cast<const Spotlight*>(spotlight)->FrameOnScreen()) {
                // A box is given by its centre and its size: a screen of 540 by 960 has its centre
                // at (270, 480).
                const ui::Box screen{Vec2{Service<Device>().screenSize} / 2.0f, Vec2{Service<Device>().screenSize}};
                // The part inside the screen equals the frame only if the whole frame is inside.
                EXPECT_EQ(screen.Overlap(*frame), *frame) << "the frame runs off the screen";
            }
        }
        if (Shows("TapHint")) {
            // It beats a little.
            const ui::Box hint = box("TapHint").Inset(2);
            // If the hint lies wholly in the bubble, the overlap is as large as the hint itself;
            // half a unit is left for rounding.
            EXPECT_LT(glm::distance(bubble.Overlap(hint).size, hint.size), 0.5f) << "the hint hangs out";
        }
        // The names are kept beside the boxes only to say in a failure what was covered.
        std::vector<std::pair<std::string, ui::Box>> needed;
        for (const auto* card : Service<World>().FindAllActive<TowerSpawnButton>()) {
            needed.emplace_back(card->Object().name, card->Element().ScreenBox());
        }
        for (const std::string_view tab : {"CommonRunes", "RareRunes", "EpicRunes"}) {
            if (Shows(tab)) needed.emplace_back(tab, box(tab));
        }
        for (const auto& [name, under] : needed) EXPECT_FALSE(covers(bubble, under)) << "the bubble covers " << name;
        // A card that the step keeps the finger from looks out of use, and one that it leaves free does not.
        for (const auto* card : Service<World>().FindAllActive<TowerSpawnButton>()) {
            const bool isFree = Service<ui::Screen>().CanTap(card->Element());
            EXPECT_EQ(card->Element().Grey() > 0, !isFree) << card->Object().name << " during: " << Said();
        }
        const SceneObject* hand = Service<ui::Screen>().Find("TutorialHand") ? &The<TutorialHand>().Object() : nullptr;
        if (hand && Shows("UpgradeTower")) {
            const ui::Box picture = hand->FindChild("Picture")->Get<ui::Rect>().ScreenBox();
            const ui::Box price =
                Service<ui::Screen>().Find("UpgradeTower")->Object().FindChild("Price")->Get<ui::Rect>().ScreenBox();
            // A corner of the plate may go under the palm, but not the number.
            const Vec2 overlap = picture.Overlap(price).size;
            // The hand may take less than a quarter of the plate's area: of 80 by 20, which is
            // 1600, less than 400. The next check keeps its centre free, where a small overlap
            // would already hurt.
            EXPECT_LT(overlap.x * overlap.y, price.size.x * price.size.y / 4) << "the hand covers the price";
            EXPECT_FALSE(picture.Contains(price.centre)) << "the hand covers the price";
        }
    }

    // Waits for a step, lets it settle, checks the layout and makes the one gesture that is asked
    // for. The pause at the end gives the next step time to appear. A failed assertion leaves only
    // this method, so callers that go on must look for it themselves.
    void FollowStep() {
        ASSERT_TRUE(host->RunUntil([] { return Shows("TutorialBubble"); }, 3)) << "no step in stage " << Stage();
        host->RunSeconds(0.3f);
        ExpectNothingNeededIsCovered();
        // This comes before the hand, so a step that takes a tap anywhere is never answered with
        // the hand's gesture.
        if (Shows("TapAnywhere")) {
            ASSERT_TRUE(host->RunUntil([] { return CanTapAnywhere(); }, 1)) << "the step never takes a tap";
            host->Tap({5, 500});
        } else if (const auto& hand = The<TutorialHand>(); hand.From() == hand.To()) {
            // A hand that starts and ends at the same point shows a tap, any other a drag.
            host->Tap(hand.From());
        } else {
            host->Drag(hand.From(), hand.To());
        }
        host->RunSeconds(0.3f);
    }

    void FollowUntilStage(int stage) {
        // Twelve steps are the limit, so a tutorial that is stuck ends in a failure and not in an
        // endless loop. A fatal failure inside a step stops it early.
        for (int step = 0; step < 12 && Stage() < stage && !HasFatalFailure(); ++step) FollowStep();
        ASSERT_EQ(Stage(), stage);
    }

    void EnterMatch() {
        if (!Shows("BattleButton")) Tap("BattleTab");
        Tap("BattleButton");
        AwaitScene(ESceneIndex::EGameScene);
        host->RunSeconds(0.3f);
        // The unlock panel does not come in every match, so it is closed only if the wait above
        // has brought it up.
        if (Shows("CloseUnlock")) Tap("CloseUnlock");
        host->RunSeconds(0.3f);
    }

    void FightUntil(std::string_view result) {
        Tap("Skip");
        const auto isOver = [&] {
            // Taps through the host directly, because Tap would start a wait of its own inside the
            // one that is calling this.
            if (Shows("CloseUnlock")) host->Tap(Service<ui::Screen>().Find("CloseUnlock")->ScreenCentre());
            return Shows(result);
        };
        ASSERT_TRUE(host->RunUntil(isOver, 90));
        host->RunSeconds(1);
    }

    void GoHome() {
        Tap("ToMenu");
        AwaitScene(ESceneIndex::EMainMenu);
        host->RunSeconds(0.3f);
    }

    void DragArcherTo(Vec2i cell) {
        const Vec2 card = Service<ui::Screen>().Find("CardArcher")->ScreenCentre();
        // The tower is placed away from the finger by the drag offset, so the finger has to stop
        // short by as much. With the tile at (300, 400) and an offset of (0, 50), it ends at (300,
        // 350). Whether the tower was accepted is left to the caller, as some tests expect a
        // refusal.
        host->Drag(card, OnScreen(Tile(cell).Position()) - The<TowerPlacement>().DragOffset());
        host->RunFrames(5);
    }

    /// From the menu to where the pending stage shows.
    void GoToStage() {
        // The runes and talents stages show in the menu, where Launch already ends. The tower
        // options also need a tower to show them on.
        if (Stage() == FTUEData::kFirstMatchStage || Stage() == FTUEData::kTowerOptionsStage) EnterMatch();
        if (Stage() == FTUEData::kTowerOptionsStage) DragArcherTo({2, 3});
    }
};

TEST_F(TutorialTest, LeadsThroughTheFirstMatchARuneATalentAndTheTowerOptionsOnAnyScreen) {
    // Two shapes as well as two sizes: the second screen is much taller for its width.
    for (const Vec2i screen : {Vec2i{540, 960}, Vec2i{1080, 2520}}) {
        Quit();
        StoreProgress(0, 0, 0);
        options.screenSize = screen;
        Launch();
        EnterMatch();
        host->RunSeconds(2);
        // Two seconds without an answer to the step, and still no wave has begun.
        EXPECT_EQ(The<EnemySpawner>().CurrentWaveIndex(), -1);
        EXPECT_FALSE(Shows("SettingsButton"));
        ASSERT_NO_FATAL_FAILURE(FollowUntilStage(FTUEData::kRunesStage));
        EXPECT_EQ(TowerCount(), 2);
        EXPECT_FALSE(Shows("TutorialBubble")) << "the runes are no matter for the match";
        FightUntil("WinPanel");

        GoHome();
        ASSERT_NO_FATAL_FAILURE(FollowUntilStage(FTUEData::kTowerOptionsStage));
        EXPECT_FALSE(Shows("TutorialBubble"));
        // Compared after the relaunch, to show that what was bought stays bought and is not paid
        // for again.
        const int gemsLeft = Gems();

        Launch();
        EXPECT_TRUE(HasRuneEquipped());
        EXPECT_EQ(PlayerRecord().PurchasedTalents.size(), 1);
        EXPECT_EQ(Gems(), gemsLeft);
        GoToStage();
        EXPECT_TRUE(GameplayPause::IsPaused());
        ASSERT_NO_FATAL_FAILURE(FollowUntilStage(kStageCount));
        // Levels count from 0, so this is one upgrade.
        EXPECT_EQ(Tile({2, 3}).ContainedTower()->CurrentLevel(), 1);
        EXPECT_FALSE(GameplayPause::IsPaused());
        EXPECT_FALSE(Shows("TowerOptions"));

        Launch();
        EXPECT_EQ(Stage(), kStageCount);
        EXPECT_EQ(Service<Preferences>().GetInt(TowerInteractor::KEY_INTERACTOR_INTRODUCED), 1);
    }
}

TEST_F(TutorialTest, TheFirstMatchLetsThePlayerTouchOnlyWhatItAsksFor) {
    Launch();
    EnterMatch();
    FollowStep();
    EXPECT_FALSE(Service<ui::Screen>().CanTap(*Service<ui::Screen>().Find("UpgradeAll")));
    // The first step places no tower, so this drag meets the blocker while the first tower is
    // being asked for.
    DragArcherTo({6, 0});
    EXPECT_EQ(TowerCount(), 0) << "outside the blocker's opening";
    DragArcherTo({2, 4});
    EXPECT_EQ(TowerCount(), 1);

    // Without coins the second tower cannot be bought, yet the stage has to end. The same cell
    // that was refused above then takes a tower, which makes two.
    SetCoins(0);
    ASSERT_NO_FATAL_FAILURE(FollowUntilStage(FTUEData::kRunesStage));
    SetCoins(kStartingCoins);
    DragArcherTo({6, 0});
    EXPECT_EQ(TowerCount(), 2)
        << "the stage ended without the tower that could not be paid for, and the blocker is gone";
}

TEST_F(TutorialTest, AStepThatAppearsByItselfTakesNoTapInItsFirstMoments) {
    Launch();
    EnterMatch();
    for (int step = 0; step < 3; ++step) FollowStep();
    // The drop of the second tower has just brought up a step to read, and a finger still taps from the drag.
    ASSERT_TRUE(Shows("TapAnywhere"));
    // Keeps the text to recognise this step by; the two early taps must leave it standing.
    const std::string coins = Said();
    host->Tap({5, 500});
    host->RunSeconds(0.1f);
    host->Tap({5, 500});
    host->RunSeconds(0.1f);
    EXPECT_EQ(Said(), coins);
    ASSERT_TRUE(host->RunUntil([] { return CanTapAnywhere(); }, 1));
    host->Tap({5, 500});
    host->RunSeconds(0.3f);
    // Another step or none at all may follow; only the same text still standing would be wrong.
    EXPECT_FALSE(Shows("TutorialBubble") && Said() == coins);
}

TEST_F(TutorialTest, SpendingTheLastCoinOnTheSecondTowerSkipsNoStep) {
    Launch();
    EnterMatch();
    FollowStep();
    FollowStep();
    // Exactly the price of one more Archer, so the drop leaves no coins at all.
    SetCoins(content.towers.GetCostByType(TowerType::Archer, 0));
    FollowStep();
    EXPECT_EQ(TowerCount(), 2);
    EXPECT_TRUE(Shows("TapAnywhere"));
}

TEST_F(TutorialTest, ALostFirstMatchLeavesThePlayerFreeAndTheRunesWaitForAWin) {
    UseEnemy(R"({"health": 10000, "damage": 10000})");
    Launch();
    EnterMatch();
    ASSERT_NO_FATAL_FAILURE(FollowUntilStage(FTUEData::kRunesStage));
    FightUntil("LosePanel");
    GoHome();
    EXPECT_FALSE(Shows("TutorialBubble"));

    Quit();
    // The arena is changed while the game is closed, but the stored files stay, so the next run
    // carries on after the defeat.
    UseEnemy(R"({"health": 0.01})");
    Launch();
    EnterMatch();
    EXPECT_FALSE(Shows("TutorialBubble"));
    DragArcherTo({2, 3});
    FightUntil("WinPanel");
    GoHome();
    ASSERT_NO_FATAL_FAILURE(FollowUntilStage(FTUEData::kTowerOptionsStage));
    EXPECT_TRUE(HasRuneEquipped());
}

TEST_F(TutorialTest, WithoutGemsBothMenuStagesEndAndTheWayToBattleIsOpen) {
    // A talent that cost nothing could be bought without gems and would spoil the case.
    for (TalentInfoSO& talent : content.talents.GameTalents) talent.Cost = std::max(talent.Cost, 1);
    for (const int arena : {0, 1}) {
        Quit();
        StoreProgress(FTUEData::kRunesStage, arena, 0);
        Launch();
        // With arena 0 there is no win yet and the tutorial does not lead to the runes by itself,
        // so the test opens each tab. With arena 1 it follows the hand from the start.
        const bool isLed = arena > 0;
        if (!isLed) Tap("RunesTab");
        ASSERT_NO_FATAL_FAILURE(FollowUntilStage(FTUEData::kTalentsStage));
        Tap("RuneClose");
        if (!isLed) {
            Tap("TalentsTab");
            Tap("TalentCell0");
        }
        ASSERT_NO_FATAL_FAILURE(FollowUntilStage(FTUEData::kTowerOptionsStage));
        Tap("TalentClose");
        EnterMatch();
        EXPECT_FALSE(HasRuneEquipped());
        EXPECT_EQ(Service<Preferences>().GetInt(FTUEController::FTUE_INDEX_KEY), FTUEData::kTowerOptionsStage);
    }
}

TEST_F(TutorialTest, ARestartAtAnyStepStillLetsTheStageEndAndBuysNothingTwice) {
    for (int stage = 0; stage < kStageCount; ++stage) {
        // Kept across the restarts within one stage: wherever the run was broken off, the same
        // number of gems must be left. The first round has nothing to compare with and only sets
        // it.
        std::optional<int> gemsAtTheEnd;
        for (int steps = 0; steps < content.tutorial.GetPhaseCount(stage); ++steps) {
            SCOPED_TRACE(fmt::format("stage {}, after {} steps", stage, steps));
            Quit();
            // Arena 0 for the first stage and 1 for the others, since the menu stages wait for a
            // win.
            StoreProgress(stage, std::min(stage, 1), 1000);
            Launch();
            GoToStage();
            for (int step = 0; step < steps; ++step) FollowStep();
            // Nothing is stored by the test this time, so the run resumes from what the game had
            // saved after those steps.
            Launch();
            ASSERT_EQ(Stage(), stage);
            GoToStage();
            ASSERT_NO_FATAL_FAILURE(FollowUntilStage(stage + 1));
            EXPECT_FALSE(GameplayPause::IsPaused());
            // Every round begins with a new save, so only the runes stage can have equipped one.
            EXPECT_EQ(HasRuneEquipped(), stage == FTUEData::kRunesStage);
            EXPECT_EQ(Gems(), gemsAtTheEnd.value_or(Gems()));
            gemsAtTheEnd = Gems();
        }
    }
}

TEST_F(TutorialTest, AStageShowsAndMovesOnlyOnItsOwnScreen) {
    StoreSave(R"({"CurrentMap": 3})");
    Launch();
    EXPECT_EQ(Stage(), FTUEData::kRunesStage) << "the preferences were lost, but not the wins";

    // The runes are pending, which is a matter for the menu. Building and upgrading in a match
    // must neither show a step nor move the index.
    OpenMatch();
    host->RunSeconds(0.3f);
    Tap("CloseUnlock");
    host->RunSeconds(0.3f);
    DragArcherTo({2, 3});
    host->Tap(OnScreen(Tile({2, 3}).Position() + kUp));
    Tap("UpgradeTower");
    EXPECT_FALSE(Shows("TutorialBubble"));
    EXPECT_FALSE(Shows("TowerOptions"));
    EXPECT_EQ(Stage(), FTUEData::kRunesStage);
}

TEST_F(TutorialTest, TheTowerOptionsWaitForCoinsAndCanBeLeftWithoutThem) {
    StoreProgress(FTUEData::kTowerOptionsStage, 1, 0);
    Launch();
    EnterMatch();
    // Pays for the tower and leaves nothing for an upgrade, so the stage holds back and does not
    // pause the match.
    SetCoins(content.towers.GetCostByType(TowerType::Archer, 0));
    DragArcherTo({2, 3});
    host->RunSeconds(1);
    EXPECT_FALSE(Shows("TutorialBubble"));
    EXPECT_FALSE(GameplayPause::IsPaused());

    // Opening the options by hand brings the stage up even without coins. It must then come to its
    // end, close them and let the match run on.
    host->Tap(OnScreen(Tile({2, 3}).Position() + kUp));
    ASSERT_NO_FATAL_FAILURE(FollowUntilStage(kStageCount));
    EXPECT_FALSE(Shows("TowerOptions"));
    EXPECT_FALSE(GameplayPause::IsPaused());
}

}  // namespace
