/*
 * Plays through buying, equipping and removing runes, in the grid, the popup and the tutorial. A
 * purchase touches two files: the gems are in the save and the runes in the preferences, so
 * several tests read both to see that they agree. The usual path is a tap on a cell, which opens
 * the popup, and then taps on RuneAction, whose meaning follows the rune's state: buy, equip or
 * take off. The fixture changes the shared content in its constructor, before a test launches the
 * game.
 */
#include "game/progression/FTUEController.h"
#include "game/progression/RuneTracker.h"
#include "game/screens/menu/MenuTest.h"
#include "game/screens/menu/UiRuneItem.h"
#include "game/screens/menu/UiRunePopup.h"
#include "support/FileSizeLimit.h"

namespace {

using namespace Orvane::Valdrost;

/// Two slots to a tower, and three common runes at 10 gems that each make it 10% faster.
class RuneScreen : public MenuTest {
protected:
    RuneScreen() {
        const RuneData rune{RuneType::Speed, Rarity::Common, 10, "", "", "", {.fireInterval = 10}};
        content.runes.maxRunes = 2;
        content.runes.runeCollection = {{Rarity::Common, {rune, rune, rune}}};
        for (TowerStatCollection& tower : content.towers.towerStatCollections) {
            // LaunchWithGems stores CurrentMap 1, the second arena. That unlocks the archer at 1
            // and the cannon at 2, and leaves the other towers, at 3, locked.
            tower.unlockLevel = tower.towerType == TowerType::Archer ? 1 : tower.towerType == TowerType::Cannon ? 2 : 3;
        }
    }

    void BuyAndEquip(std::string_view cell) {
        // The cell opens the popup, the first press buys and the second equips. It takes 10 gems,
        // and without a free slot the last press ends in a refusal.
        for (const std::string_view control : {cell, {"RuneAction"}, {"RuneAction"}}) Tap(control);
    }

    static const PlayerRune& Rune(int index) { return RuneTracker::Instance()->RunesOf(Rarity::Common)[index]; }

    /// Empty when there is none.
    static std::string SpeedBonus() {
        const SceneObject& bonus = *Element("Stat_speed").Object().FindChild("Bonus");
        return bonus.IsActive() ? bonus.Get<ui::Label>().Text() : "";
    }

    // A hidden tooltip can still be found by name, but its box has no width, so the width tells
    // whether it is on show.
    static std::string ToolTip() { return Element("ToolTip").ScreenBox().size.x > 0 ? LabelOf("ToolTip").Text() : ""; }
};

TEST_F(RuneScreen, ARuneIsOnDiskWithItsPriceAndGoesOnTheChosenTower) {
    LaunchWithGems(10);
    Tap("RunesTab");
    EXPECT_FALSE(Shows("RuneTowerIce")) << "the second arena has not unlocked it";
    Tap("RuneTowerCannon");
    Tap("RuneCell1");
    Tap("RuneAction");

    EXPECT_EQ(SaveOnDisk()["PrimaryCurrency"], 0);
    // The runes are kept as JSON text inside a string of the preferences, so they have to be
    // parsed a second time.
    const std::string stored = PreferencesOnDisk()["RUNE_PLAYER_DATA_KEY"];
    EXPECT_EQ(nlohmann::json::parse(stored)["Common"][1]["isOwned"], true);
    EXPECT_EQ(LabelOf("RuneAction").Text(), "Equip");

    // The popup stays open after the purchase, and the same button now equips the rune on the
    // cannon, the tower chosen above.
    Tap("RuneAction");
    EXPECT_EQ(SpeedBonus(), "+10%");
    Tap("RareRunes");
    EXPECT_FALSE(Shows("RuneCell0"));
    Launch();
    Tap("RunesTab");
    EXPECT_EQ(SpeedBonus(), "") << "the screen opens on the archer";
    Tap("RuneTowerCannon");
    EXPECT_TRUE(Shows("RuneSlot0"));

    // The 10 gems went on the other rune, so this one is refused: the button is grey but still
    // answers a press with the reason.
    Tap("RuneCell0");
    EXPECT_GT(Element("RuneAction").Grey(), 0);
    Tap("RuneAction");
    EXPECT_EQ(ToolTip(), "NOT ENOUGH GEMS");
    EXPECT_TRUE(CoversNone("ToolTip", {"Description", "RuneAction"}));
    EXPECT_FALSE(Rune(0).isOwned);
}

TEST_F(RuneScreen, EveryShortageOfGemsSaysSoForAsLongAsARefusedDropAndNoLonger) {
    // Longer than the shipped one, so that a refusal that kept a time of its own would be seen.
    const float seconds = content.hud.refusedDrop.seconds = 4;
    LaunchWithGems(0);
    const struct {
        std::string_view tab, open, press, refusal, close;
    } refusals[] = {{"RunesTab", "RuneCell0", "RuneAction", "ToolTip", "RuneClose"},
                    {"TalentsTab", "TalentCell0", "TalentBuy", "TalentRefusal", "TalentClose"}};
    const auto isShown = [](std::string_view name) { return Element(name).ScreenBox().size.x > 0; };
    for (const auto& [tab, open, press, refusal, close] : refusals) {
        Tap(tab);
        Tap(open);
        Tap(press);
        // The refusal is looked at 0.1 seconds before it starts to shrink and again 0.1 seconds
        // after its end. With 4 seconds set, the second look comes at 4.1, whatever the shrinking
        // takes.
        host->RunSeconds(seconds - Refusal::kShrinkSeconds - 0.1f);
        EXPECT_TRUE(isShown(refusal)) << refusal;
        EXPECT_EQ(LabelOf(refusal).Text(), "NOT ENOUGH GEMS");
        host->RunSeconds(Refusal::kShrinkSeconds + 0.2f);
        EXPECT_FALSE(isShown(refusal)) << refusal;
        // Said again, and still in the air when the popup opens anew.
        Tap(press);
        Tap(close);
        Tap(open);
        EXPECT_FALSE(isShown(refusal)) << refusal << " on opening";
        Tap(close);
    }
}

TEST_F(RuneScreen, EveryPriceOnTheGridAndTheTreeIsRedUntilTheGemsCoverIt) {
    // Searches depth first and keeps the first label found on an object named Price. The lambda
    // calls itself, which is why it is held in a std::function and not in auto.
    const std::function<const ui::Label*(const SceneObject&)> priceIn = [&](const SceneObject& object) {
        const ui::Label* found = object.name == "Price" ? object.Find<ui::Label>() : nullptr;
        for (const auto& child : object.Children()) found = found ? found : priceIn(*child);
        return found;
    };
    const auto colourOf = [&](std::string_view element) { return priceIn(Element(element).Object())->TextColor(); };
    int gems = 0;
    LaunchWithGems(gems);
    // The manager takes a change and not a total, so the count set last is remembered in gems.
    // Going from 0 to 9 passes 9, and from 9 to 10 passes 1. Gems altered in another way would put
    // this count out.
    const auto setGems = [&gems](int count) {
        CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_GEM,
                                                         count - std::exchange(gems, count));
    };
    const struct {
        std::string_view tab, cell;
        int price;
    } prices[] = {{"RunesTab", "RuneCell0", 10}, {"TalentsTab", "TalentCell0", content.talents.Find(0)->Cost}};
    for (const auto& [tab, cell, price] : prices) {
        Tap(tab);
        // One gem short has to be red and the exact price white, which pins the limit to "at least
        // the price".
        setGems(price - 1);
        host->RunFrames();
        EXPECT_EQ(colourOf(cell), kRed) << cell;
        setGems(price);
        host->RunFrames();
        EXPECT_EQ(colourOf(cell), kWhite) << cell;
    }
}

TEST_F(RuneScreen, ARuneThatCannotBeStoredCostsNothing) {
    LaunchWithGems(10);
    Tap("RunesTab");
    Tap("RuneCell1");
    // Room for the small save, but not for the preferences, which hold the runes.
    GameDataManager::GetInstance().SaveRecord();
    const std::size_t save = Files::Read(SavePath()).size(),
                      preferences = Files::Read(directory.Path() + "/preferences.json").size();
    // The limit below must fall between the two files. The save may grow by up to 100 bytes and
    // still fit, while the preferences must be too large; otherwise the test would not reach the
    // failure it is about.
    ASSERT_LT(save + 100, preferences);
    {
        // The limit holds for this block only, so the later press on the same button can succeed.
        const FileSizeLimit disk{save + 100};
        Tap("RuneAction");
        EXPECT_EQ(ToolTip(), "COULD NOT SAVE: NO GEMS SPENT");
    }
    // The expected errors are taken out of the log as they are checked, so they do not stay behind
    // as unexpected ones.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains(testing::StartsWith("Unable to write")));
    EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr("bought")))) << "nothing was written";
    EXPECT_EQ(LabelOf("Gems").Text(), "10");
    EXPECT_FALSE(Rune(1).isOwned);
    // The save had room, so an unchanged 10 here means that the price was not stored without the
    // rune.
    EXPECT_EQ(SaveOnDisk()["PrimaryCurrency"], 10);
    EXPECT_EQ(nlohmann::json::parse(std::string{PreferencesOnDisk()["RUNE_PLAYER_DATA_KEY"]})["Common"][1]["isOwned"],
              false);

    // A new launch reads both files, which shows that the failed purchase did not come back from
    // either of them.
    Launch();
    EXPECT_FALSE(Rune(1).isOwned);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::CURRENCY_GEM), 10);
    Tap("RunesTab");
    Tap("RuneCell1");
    Tap("RuneAction");
    EXPECT_TRUE(Rune(1).isOwned) << "once the disk has room again";
    EXPECT_EQ(SaveOnDisk()["PrimaryCurrency"], 0);
}

TEST_F(RuneScreen, SlotsFillFromTheLowestAndEmptyFromTheSlotOrTheCollection) {
    LaunchWithGems(30);
    Tap("RunesTab");
    for (const auto cell : {"RuneCell0", "RuneCell1", "RuneCell2"}) BuyAndEquip(cell);
    // The third rune is bought, but both slots are taken, so its equip press is refused. The bonus
    // stays at two runes of 10%.
    EXPECT_EQ(ToolTip(), "RUNE SLOTS FULL");
    EXPECT_EQ(SpeedBonus(), "+20%");
    // A refusal leaves the popup open, so it has to be closed before a slot can be tapped.
    Tap("RuneClose");

    Tap("RuneSlot0");
    EXPECT_EQ(LabelOf("RuneAction").Text(), "UnEquip");
    Tap("RuneAction");
    Tap("RuneCell2");
    Tap("RuneAction");
    EXPECT_EQ(Rune(0).towerType, TowerType::None);
    // Rune 0 has left slot 0 while rune 1 still holds slot 1, so rune 2 goes into the gap.
    EXPECT_EQ(Rune(2).slotIndex, 0);

    // From the collection, with another tower chosen: it comes off, and does not move over.
    Tap("RuneTowerCannon");
    Tap("RuneCell1");
    Tap("RuneAction");
    EXPECT_EQ(Rune(1).towerType, TowerType::None);
    Tap("RuneTowerArcher");
    // Rune 2 is still in slot 0 of the archer. Slot 1 was rune 1's, and an empty slot is not
    // shown.
    EXPECT_TRUE(Shows("RuneSlot0"));
    EXPECT_FALSE(Shows("RuneSlot1"));
}

TEST_F(RuneScreen, TheTutorialHidesTheCloseButtonOnlyWhileTheActionCanBeCarriedOut) {
    // The rune costs 10. With exactly 10 gems the player can go on and needs no way out; with 9
    // the popup would be a dead end without its close button.
    for (const auto& [gems, canClose] : {std::pair{10, false}, {9, true}}) {
        Quit();
        StorePreferences(R"({"FTUE_INDEX_KEY":1})");
        LaunchWithGems(gems);
        Tap("RunesTab");
        // Not by touch: where a finger may go at this point is the overlay's business.
        Element("RuneCell0").Object().Get<UiRuneItem>().OnClickRune();
        ASSERT_FALSE(FTUEController::Instance()->IsFTUEStageComplete(FTUEData::kRunesStage));
        EXPECT_EQ(Shows("RuneClose"), canClose) << gems << " gems";
    }
}

TEST_F(RuneScreen, TheTutorialLetsThePlayerOutOfARuneThatHasNoSlotToGoTo) {
    StorePreferences(R"({"FTUE_INDEX_KEY":1})");
    LaunchWithGems(0);
    Tap("RunesTab");
    auto& popup = *Service<World>().SceneRoot(int(ESceneIndex::EMainMenu))->FindInChildren<UiRunePopup>();
    // Bought through the tracker, because the player has no gems. The popup then has an owned rune
    // to equip, and whether that can be done depends only on the free slot passed in below.
    RuneTracker::Instance()->PurchaseRune(Rune(0));
    for (const bool hasFreeSlot : {true, false}) {
        popup.ShowRunePopup(Rune(0), {}, hasFreeSlot);
        EXPECT_EQ(Shows("RuneClose"), !hasFreeSlot);
    }
}

TEST_F(RuneScreen, OnlyARuneStillToBeBoughtIsGrey) {
    LaunchWithGems(10);
    Tap("RunesTab");
    BuyAndEquip("RuneCell0");
    for (const auto& [cell, isGrey] : {std::pair{"RuneCell0", false}, {"RuneCell1", true}}) {
        const SceneObject& icon = *Element(cell).Object().FindChild("Icon");
        // The state shows in the name of the sprite: a rune not yet owned uses the picture that
        // ends in _grey.
        EXPECT_EQ(icon.Get<ui::Image>().sprite.name.ends_with("_grey"), isGrey) << cell;
    }
    EXPECT_TRUE(Shows("InUse"));
}

}  // namespace
