/*
 * Buys talents from a tree of two and checks that price and talent are stored together or not at
 * all. The first talent costs 30 gems and opens the second. The tests tap through the popup and
 * compare the gem label, the player's record and the save on disk. Two of them make writing fail,
 * one for the save and one for the preferences, and only the first may stop a purchase.
 */
#include "game/screens/menu/MenuTest.h"
#include "game/screens/menu/TalentPurchasePopup.h"
#include "platform/storage/Preferences.h"
#include "support/FileSizeLimit.h"

#include <filesystem>

namespace {

using namespace Orvane::Valdrost;

/// A root that costs 30 gems, and one talent after it that is free and unlocks a tower.
class TalentScreen : public MenuTest {
protected:
    TalentScreen() {
        // The second talent names no Cost, which the buy button shows as "Free", and it lists
        // talent 0 as its condition, so its cell cannot be tapped until that one is bought.
        content.talents.GameTalents = {
            {.UniqueID = 0, .Cost = 30},
            {.UniqueID = 1,
             .UnlockCriteria = {0},
             .BoostType = EStatBoost::ETowerUnlock,
             .AffectedTower = TowerType::Mage,
             .treeCell = {0, 1}},
        };
    }
};

TEST_F(TalentScreen, ATalentIsPaidForOnceAndIsOnDiskWithItsPrice) {
    LaunchWithGems(100);
    Tap("TalentsTab");
    EXPECT_FALSE(CanTap("TalentCell1"));
    Tap("TalentCell0");
    host->RunSeconds(0.5f);
    auto& popup = *Service<World>().FindActive<TalentPurchasePopup>();
    // The position is taken before the first tap, so the second lands on the same spot even if the
    // popup has begun to close.
    const Vec2 buy = Element("TalentBuy").ScreenCentre();
    host->Tap(buy);
    host->Tap(buy);
    // A third attempt goes past the button altogether. One charge leaves 100 - 30 = 70, and a
    // second would leave 40.
    popup.OnBuyTalent();

    EXPECT_EQ(LabelOf("Gems").Text(), "70");
    EXPECT_EQ(SaveOnDisk()["PrimaryCurrency"], 70);
    EXPECT_EQ(SaveOnDisk()["PurchasedTalents"], nlohmann::json::array({0}));

    Tap("TalentCell0");
    EXPECT_FALSE(Shows("TalentBuy"));
    Tap("TalentClose");

    Tap("TalentCell1");
    EXPECT_EQ(LabelOf("TalentBuy").Text(), "Free");
    Tap("TalentBuy");
    Launch();
    EXPECT_THAT(PlayerRecord().PurchasedTalents, testing::ElementsAre(0, 1));
    EXPECT_THAT(PlayerRecord().UnlockedTowers, testing::Contains(TowerType::Mage));
    EXPECT_EQ(LabelOf("Gems").Text(), "70");
}

TEST_F(TalentScreen, ATalentThatCannotBeStoredCostsNothing) {
    LaunchWithGems(100);
    Tap("TalentsTab");
    Tap("TalentCell0");
    // A copy of the whole file, compared at the end of the failure to show that not a byte of it
    // changed.
    const std::string save = Files::Read(SavePath());
    CurrencyManager::Instance()->SaveDataNow();
    ASSERT_TRUE(Service<Preferences>().Flush()) << "so that only the save has something to write";
    {
        // Sixteen bytes are too few for the save, so writing it fails while the purchase is under
        // way.
        const FileSizeLimit fullDisk{16};
        Tap("TalentBuy");
        host->RunSeconds(0.5f);
    }
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains(testing::StartsWith("Unable to save data")));
    EXPECT_TRUE(CanTap("TalentClose")) << "the popup stays open";
    EXPECT_EQ(LabelOf("Description").Text(), content.menu.talents.notKept);
    EXPECT_EQ(LabelOf("Gems").Text(), "100");
    EXPECT_THAT(PlayerRecord().PurchasedTalents, testing::IsEmpty());
    EXPECT_EQ(Files::Read(SavePath()), save);

    // The popup is still open from the failed attempt, so the button is pressed again without
    // going through the cell.
    Tap("TalentBuy");
    EXPECT_EQ(SaveOnDisk()["PrimaryCurrency"], 70) << "the button tries again once there is room";
    Launch();
    EXPECT_EQ(LabelOf("Gems").Text(), "70");
    EXPECT_THAT(PlayerRecord().PurchasedTalents, testing::ElementsAre(0));
}

TEST_F(TalentScreen, ATalentPaidInGemsNeedsOnlyTheSave) {
    LaunchWithGems(100);
    // The preferences cannot be written, but they hold no part of this purchase.
    std::filesystem::create_directory(directory.Path() + "/preferences.json.tmp");
    Tap("TalentsTab");
    Tap("TalentCell0");
    Tap("TalentBuy");
    EXPECT_EQ(SaveOnDisk()["PurchasedTalents"], nlohmann::json::array({0}));
    EXPECT_EQ(SaveOnDisk()["PrimaryCurrency"], 70);
    // Quitting comes before the log is read, so that errors from the last write of the preferences
    // are checked as well.
    Quit();
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Each(testing::StartsWith("Unable to write")));
}

TEST_F(TalentScreen, APriceThatCannotBePaidIsRedAndBuysNothing) {
    // One gem short of the price of 30.
    LaunchWithGems(29);
    Tap("TalentsTab");
    Tap("TalentCell0");
    EXPECT_EQ(LabelOf("TalentBuy").TextColor(), kRed);
    EXPECT_GT(Element("TalentBuy").Grey(), 0);
    // The refusal has no width until the press, so the width afterwards comes from this press.
    EXPECT_EQ(Element("TalentRefusal").ScreenBox().size.x, 0);
    Tap("TalentBuy");
    EXPECT_GT(Element("TalentRefusal").ScreenBox().size.x, 0);
    EXPECT_EQ(LabelOf("TalentRefusal").Text(), "NOT ENOUGH GEMS");
    EXPECT_TRUE(CoversNone("TalentRefusal", {"Description", "TalentBuy"}));
    EXPECT_TRUE(CanTap("TalentClose"));
    EXPECT_THAT(PlayerRecord().PurchasedTalents, testing::IsEmpty());
    EXPECT_EQ(LabelOf("Gems").Text(), "29");
}

}  // namespace
