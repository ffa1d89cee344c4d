/*
 * Plays whole matches through a simulated host and checks what the HUD shows and what its controls
 * do to coins, towers, pauses and saves. A test usually edits the shared content first, starts a
 * match with Play, acts by taps, presses and drags, runs frames or seconds so the game can react,
 * and then reads named screen elements and the game's singletons. HudTest holds the common prices
 * and lookups, and RetryTest builds on it to compare a player's standing before and after a match
 * starts again. Many expected amounts follow from the round prices set in the two constructors, so
 * a change there moves numbers throughout.
 */
#include "game/kit/GameplayPause.h"
#include "game/kit/PoolableItem.h"
#include "game/progression/BoostTracker.h"
#include "game/progression/FXManager.h"
#include "game/screens/hud/InGameBottomBar.h"
#include "game/screens/hud/UISpecialTileIntro.h"
#include "game/screens/tutorial/UnlockPopup.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/FlyingParticle.h"
#include "platform/ui/ProgressBar.h"
#include "support/MatchTest.h"

using namespace Orvane::Valdrost;
using enum CurrencyType;

namespace {

// Five columns by seven rows. Cells are given as column and row, with rows counted from the
// bottom: the king stands in cell {2, 0}, and row 3, where most tests build, is the middle one.
const std::vector<std::string> kField{"..1..", ".....", ".....", ".....", ".....", ".....", "..K.."};

class HudTest : public MatchTest {
protected:
    /// Archers get three levels with round prices.
    HudTest() {
        // Needs at least one level to copy from. The counter rises inside the UpgradeCost line, so
        // SellCost uses the raised value: levels 0, 1 and 2 upgrade for 100, 200 and 300 and sell
        // for 7, 14 and 21, and building costs 10 at any of them.
        std::vector<TowerStat>& levels = Row(TowerType::Archer).towerStatCollection;
        levels.resize(3, levels.back());
        for (int i = 0; TowerStat & level : levels) {
            level.TowerCost = 10;
            level.UpgradeCost = 100 * ++i;
            level.SellCost = 7 * i;
        }
    }

    // The search result is dereferenced unchecked, so the type must have a row in the content. The
    // reference is to the live content, which lets tests change prices and unlock levels through
    // it.
    TowerStatCollection& Row(TowerType type) {
        return *std::ranges::find(content.towers.towerStatCollections, type, &TowerStatCollection::towerType);
    }

    static ui::Rect& Element(std::string_view name) { return *Handle{Service<ui::Screen>().Find(name)}; }
    static ui::Label& LabelIn(std::string_view element, std::string_view label) {
        return Handle { Element(element).Object().FindChild(label) } -> Get<ui::Label>();
    }
    static const std::string& TextOf(std::string_view label) { return Element(label).Object().Get<ui::Label>().Text(); }
    static void Gain(CurrencyType currency, int amount) {
        CurrencyManager::Instance()->UpdateCurrencyCount(currency, amount);
    }
    // Gains a full bar's worth whatever the bar already holds, so what was in it is left over:
    // with 3 of 30, the gain of 30 reaches the next level and leaves 3.
    static void LevelUp() { Gain(CURRENCY_XP, CurrencyManager::Instance()->p_CurrentXPLimit()); }

    // Taps one step above the tower's own position, not at it. The tower must be in view for the
    // tap to land on it.
    void OpenOptions(const TowerBase& tower) { host->Tap(OnScreen(tower.Position() + kUp)); }
    /// Until an offer's first card takes a tap.
    bool AwaitOffer() {
        // Being shown is not enough, because an offer refuses taps in its first moments. Gives
        // false if three seconds pass without a card that can be tapped, which Standing uses to
        // report that there was no offer.
        return host->RunUntil([] { return Shows("Boost0") && Service<ui::Screen>().CanTap(Element("Boost0")); }, 3);
    }

    /// Follows the pause as the match's own listeners hear it.
    void ListenToPause() {
        // The listener captures this fixture and only hears toggles sent after it is registered,
        // so call it after Play and before the step under test.
        EventController::StartListening(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE, [this](EventPayload arg) {
            isPaused = arg.As<bool>();
            resumes += !isPaused;
        });
    }
    bool isPaused = false;
    // Counts the toggles that carried false. Checking it as well as isPaused catches a match that
    // resumed for a moment between two popups and was paused again.
    int resumes = 0;
};

TEST_F(HudTest, ACardStartsADragOnlyWithTheCoinsForIt) {
    // Unlocking and pricing the cannon comes before Play so that the bar is built with its card.
    // At 30 coins it is dearer than the archer at 10, which lets one balance refuse one card and
    // accept the other.
    Row(TowerType::Cannon).unlockLevel = 1;
    for (TowerStat& level : Row(TowerType::Cannon).towerStatCollection) level.TowerCost = 30;
    Play(kField);
    const Vec2 card = Element("CardCannon").ScreenCentre();
    // A dragged tower is carried at an offset from the finger. Taking the offset away from the
    // tile's position gives the point where the finger must be for the tower to hang over the
    // tile.
    const Vec2 tile = OnScreen(Tile({1, 3}).Position()) - The<TowerPlacement>().DragOffset();
    // One coin short. The drag must leave the tile empty, turn the cannon's price red and raise
    // the refusal line, while the archer's price stays white because 29 still covers 10.
    SetCoins(29);
    host->Drag(card, tile);
    EXPECT_FALSE(Tile({1, 3}).ContainedTower());
    EXPECT_EQ(LabelIn("CardCannon", "Price").TextColor(), kRed);
    EXPECT_EQ(LabelIn("CardRefusal", "Line").Text(), "Not enough coins");
    EXPECT_GT(Element("CardRefusal").ScreenBox().size.x, 0);
    EXPECT_EQ(LabelIn("CardArcher", "Price").TextColor(), kWhite);

    SetCoins(30);
    // The drag is taken apart into press, move and release so that the state between them can be
    // checked. The frames in between give the game time to select the tower and to follow the
    // finger before it is dropped.
    host->Press(card);
    host->RunFrames();
    EXPECT_TRUE(The<TowerPlacement>().SelectedTower());
    EXPECT_TRUE(Shows("CardGlow"));
    host->Move(tile);
    host->RunSeconds(0.1f);
    host->Release(tile);
    host->RunFrames(3);
    EXPECT_TRUE(Tile({1, 3}).ContainedTower());
    EXPECT_FALSE(Shows("CardGlow"));
    EXPECT_EQ(LabelIn("Coins", "Count").Text(), "0");
}

TEST_F(HudTest, ANewTowerIsAnnouncedOnceAndNeverInTheFirstArena) {
    // An unlock level of -1 keeps a tower off the bar and out of the announcements, so Tesla is
    // the only one that can be new in the second arena.
    for (TowerStatCollection& tower : content.towers.towerStatCollections) tower.unlockLevel = -1;
    Row(TowerType::Archer).unlockLevel = 1;
    Row(TowerType::Tesla).unlockLevel = 2;
    SetArena(kField, NoWaves());
    SkipTutorial();
    Launch();
    OpenMatch();
    EXPECT_FALSE(Shows("UnlockPopup"));
    EXPECT_FALSE(Shows("CardTesla"));

    // CurrentMap counts from 0 while unlockLevel counts from 1, so map 1 is the arena in which a
    // tower of unlock level 2 arrives.
    PlayerRecord().CurrentMap = 1;
    OpenMatch();
    EXPECT_EQ(TextOf("UnlockName"), Row(TowerType::Tesla).DisplayName);
    EXPECT_TRUE(GameplayPause::IsPaused());
    // A new launch between the two matches shows that the announcement is remembered beyond the
    // running session, while the card itself stays on the bar.
    Launch();
    OpenMatch();
    EXPECT_FALSE(Shows("UnlockPopup"));
    EXPECT_TRUE(Shows("CardTesla"));
}

/// The card's name and price are of full size, with room for the longest name (4.24 times the font's size, and
/// its outline), and its level badge keeps off the picture of the tower.
void ExpectReadable(const ui::Rect& card) {
    // The casts to Label below are unchecked, so a card must have Name and Price children that
    // really are labels, besides a Picture and a Badge. It serves both the bar's cards and the
    // drawer's.
    const SceneObject& object = card.Object();
    const auto part = [&object](std::string_view name) -> const ui::Rect& {
        return Handle { object.FindChild(name) } -> Get<ui::Rect>();
    };
    const auto& name = static_cast<const ui::Label&>(part("Name"));
    EXPECT_GE(name.FontSize(), 14) << object.name;
    EXPECT_GE(static_cast<const ui::Label&>(part("Price")).FontSize(), 14) << object.name;
    // The factor leaves a little over the 4.24 of the longest name: at size 14 the label must be
    // at least 63 wide, where the name itself takes about 59.4.
    EXPECT_GE(name.ScreenBox().size.x, 4.5f * name.FontSize()) << object.name;
    const ui::Box picture = part("Picture").ScreenBox();
    // The picture is taken as a square on the shorter side, centred in its box: a box of 80 by 60
    // counts as 60 by 60, so the badge may lie over the empty margin.
    const ui::Box drawn{picture.centre, Vec2{std::min(picture.size.x, picture.size.y)}};
    const ui::Box overlap = part("Badge").ScreenBox().Overlap(drawn);
    // Two boxes meet only if their overlap is positive on both axes, so the smaller side decides.
    // Less than one unit is let through as touching edges.
    EXPECT_LT(std::min(overlap.size.x, overlap.size.y), 1) << object.name;
}

TEST_F(HudTest, EveryNumberOfCardsFitsTheBar) {
    for (TowerStatCollection& tower : content.towers.towerStatCollections) tower.unlockLevel = -1;
    Play(kField);
    std::vector<TowerType> offered;
    for (const TowerType type : content.towers.GetAllUpgradableTowerTypes()) {
        // Types are unlocked one at a time in the running match, and ToggleTowers makes the bar
        // take up the change. Cards shown earlier are measured again after each addition, since
        // they may have to shrink to make room.
        Row(type).unlockLevel = 1;
        offered.push_back(type);
        The<InGameBottomBar>().ToggleTowers();
        for (const TowerType shown : offered) {
            const ui::Box card = Element(fmt::format("Card{}", NameOf(shown))).ScreenBox();
            // The negative inset widens the tray by a hundredth, so that rounding at its edge does
            // not fail a card that fits exactly.
            const ui::Box tray = Element("Tray").ScreenBox().Inset(-0.01f);
            EXPECT_TRUE(tray.Contains(card.Min()) && tray.Contains(card.Max())) << offered.size() << " cards";
            EXPECT_GE(std::min(card.size.x, card.size.y), 48);
            ExpectReadable(Element(fmt::format("Card{}", NameOf(shown))));
        }
    }
}

TEST_F(HudTest, TheUpgradeDrawerFitsFewTypesOrManyReadably) {
    const std::vector<TowerType> types = content.towers.GetAllUpgradableTowerTypes();
    for (const std::size_t count : {std::size_t{3}, types.size()}) {
        // The first types of the list are unlocked and the rest locked, before Play builds the
        // match. The locking matters too, because the content keeps what the previous round of the
        // loop set.
        for (std::size_t i = 0; i < types.size(); ++i) Row(types[i]).unlockLevel = i < count ? 1 : -1;
        Play(kField);
        Tap("OpenUpgrades");
        const ui::Box drawer = Element("UpgradeDrawer").ScreenBox();
        std::size_t shown = 0;
        for (const TowerType type : types) {
            const std::string name = fmt::format("Upgrade{}", NameOf(type));
            // Types without a card in the drawer are passed over here and accounted for by the
            // count after the loop.
            if (!Shows(name)) continue;
            ++shown;
            const ui::Box card = Element(name).ScreenBox();
            EXPECT_TRUE(drawer.Contains(card.Min()) && drawer.Contains(card.Max())) << name;
            // A few types fill the drawer with larger cards.
            EXPECT_GE(card.size.x, count == 3 ? 100 : 64) << name;
            ExpectReadable(Element(name));
        }
        EXPECT_EQ(shown, count - std::ranges::count_if(
                                     types, [&](TowerType type) { return Row(type).towerStatCollection.size() < 2; }));
    }
}

TEST_F(HudTest, EachSummonBringsTheCardsBackAndCostsMore) {
    content.project.summonCost = 20;
    content.project.summonCostIncrementVal = 5;
    Play(kField);
    EXPECT_FALSE(Shows("Summon"));
    // The first summon costs 20 and leaves 24. The second costs 20 + 5 = 25, one more than is
    // left, so the coins stay at 24 and the cards stay away.
    SetCoins(20 + 24);
    for (const bool isAffordable : {true, false}) {
        // Puts the cards away, which is what brings the Summon button up. It has to be repeated
        // because a paid summon has just brought the cards back.
        The<InGameBottomBar>().PlayReverseAnim();
        Tap("Summon");
        EXPECT_EQ(Coins(), 24);
        EXPECT_EQ(Shows("CardArcher"), isAffordable);
    }
}

TEST_F(HudTest, TheOptionsPanelTradesAtThePricesOfTheTowerAsItIsNow) {
    Play(kField);
    TowerBase& archer = *Place(TowerType::Archer, {0, 3});
    // One short of the 100 that level 0 asks, so the tap must change nothing and the price must be
    // red.
    SetCoins(99);
    OpenOptions(archer);
    // The tower stands in the leftmost column, where a panel centred on it could reach past the
    // screen's left edge.
    EXPECT_GE(Element("TowerOptions").ScreenBox().Min().x, -0.01f);
    Tap("UpgradeTower");
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(LabelIn("UpgradeTower", "Price").TextColor(), kRed);

    // Raised by something else while the panel is open.
    archer.UpgradeTower(1);
    SetCoins(1000);
    Tap("UpgradeTower");
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(archer.CurrentLevel(), 2);
    EXPECT_FALSE(Shows("TowerOptions"));

    OpenOptions(archer);
    EXPECT_EQ(LabelIn("UpgradeTower", "Price").Text(), "MAX");
    // At the last level the button takes no coins. The sum of 821 below proves it: 800 plus the 21
    // that level 2 sells for.
    Tap("UpgradeTower");
    // The position is read before the sale because the panel closes with it. The second tap falls
    // on the same spot and must not pay the 21 again.
    const Vec2 sell = Element("SellTower").ScreenCentre();
    host->Tap(sell);
    host->Tap(sell);
    EXPECT_EQ(Coins(), 821);
    EXPECT_TRUE(Tile({0, 3}).IsAvailable());

    // A wall can be sold but has no upgrade button. When it falls by itself, the panel must go
    // with it, as there is no tower left to trade.
    TowerBase& wall = *Place(TowerType::Wall, {3, 3});
    OpenOptions(wall);
    EXPECT_TRUE(Shows("SellTower"));
    EXPECT_FALSE(Shows("UpgradeTower"));
    wall.Fall();
    host->RunFrames();
    EXPECT_FALSE(Shows("TowerOptions"));
}

TEST_F(HudTest, TheOptionsPanelLeavesTheKingAndTheCountdownInView) {
    // Must be set before Play. The tall, narrow screen and the field of 19 rows bring the top row
    // close to the countdown and the bottom one close to the lower bar.
    options.screenSize = {540, 1260};
    std::vector<std::string> field(19, ".......");
    field.front() = "...1...";
    field.back() = "...K...";
    Play(field);
    host->RunSeconds(1);
    // Stops here if the countdown or the enemy kinds are not up yet. The checks below skip
    // controls that are not shown, so they would otherwise pass without testing anything.
    ASSERT_TRUE(Shows("WaveTimer") && Shows("Kind"));
    // Touching edges do not count as meeting: the overlap must be wider than zero and taller than
    // zero.
    const auto meet = [](const ui::Box& a, const ui::Box& b) {
        const ui::Box overlap = a.Overlap(b);
        return overlap.size.x > 0 && overlap.size.y > 0;
    };
    // Under the top bar, beside the countdown and the kinds of enemy under it, and just above the king.
    for (const auto& [type, cell] : {std::pair{TowerType::Wall, Vec2i{0, 18}},
                                     {TowerType::Archer, {1, 18}},
                                     {TowerType::Archer, {6, 18}},
                                     {TowerType::Archer, {3, 1}}}) {
        OpenOptions(*Place(type, cell));
        host->RunFrames();
        ASSERT_TRUE(Shows("TowerOptions"));
        for (const char* part : {"Tag", "UpgradeTower", "SellTower"}) {
            if (!Shows(part)) continue;
            const ui::Box box = Element(part).ScreenBox();
            for (const char* control : {"Clock", "Kind", "Restart", "Skip", "TopBar", "BottomBar"}) {
                const bool covers = Shows(control) && meet(box, Element(control).ScreenBox());
                EXPECT_FALSE(covers) << part << " on " << control;
            }
            EXPECT_FALSE(box.Contains(OnScreen(King().Tower().Position()))) << part << " on the king";
        }
    }
}

TEST_F(HudTest, UpgradeAllRaisesWhatCanRiseUntilItsPricesRunOut) {
    // The leading false makes the numbers a plain list of prices, 100 for the first round and 250
    // for the second. With true, the first number is the base of a power, as the test of the
    // formula shows.
    content.hud.upgradeAll.upgradeData = {false, {100, 250}};
    Play(kField);
    TowerBase& low = *Place(TowerType::Archer, {0, 3});
    TowerBase& high = *Place(TowerType::Archer, {4, 3});
    // One tower starts a level ahead, so the second paid round finds it at its top level, 2, and
    // must raise only the other one.
    high.UpgradeTower(1);
    // 99 is refused, 100 buys the first round, 300 - 250 leaves 50 after the second, and 9999
    // stays whole because the list has no third price.
    const struct { int coins, coinsLeft, lowLevel; } taps[] = {{99, 99, 0}, {100, 0, 1}, {300, 50, 2}, {9999, 9999, 2}};
    for (const auto& tap : taps) {
        SetCoins(tap.coins);
        Tap("UpgradeAll");
        EXPECT_EQ(Coins(), tap.coinsLeft);
        EXPECT_EQ(low.CurrentLevel(), tap.lowLevel);
        EXPECT_EQ(high.CurrentLevel(), std::min(tap.lowLevel + 1, 2));
    }
    EXPECT_EQ(LabelIn("UpgradeAll", "Price").Text(), "Max");
    EXPECT_EQ(LabelIn("CardArcher", "Level").Text(), "2");
}

// Needs no match. With base 2 the price is 2 to the power of the level: 1 at level 0 and
// 1073741824 at level 30. Level 31 would be 2147483648, one above the largest 32-bit int, so it
// counts as exhausted, as does anything beyond.
TEST(UpgradePrices, TheFormulaIsExhaustedWhereItsPriceNoLongerFits) {
    const IGUpgradeData powers{true, {2}};
    EXPECT_EQ(powers.GetCostForLevel(0), 1);
    EXPECT_EQ(powers.GetCostForLevel(30), 1 << 30);
    EXPECT_EQ(powers.GetCostForLevel(31), IGUpgradeData::kExhausted);
    EXPECT_EQ(powers.GetCostForLevel(500), IGUpgradeData::kExhausted);
}

TEST_F(HudTest, EveryUpgradeByTypeMakesTheNextDearer) {
    content.hud.upgradeByType.upgradeCost = 50;
    Row(TowerType::Cannon).unlockLevel = 1;
    Play(kField);
    TowerBase& archer = *Place(TowerType::Archer, {0, 3});
    // The price grows by 50 with each purchase, whichever type it was for. The cannon takes 50 and
    // the archer 100, leaving 149, one short of the third price of 150.
    SetCoins(50 + 100 + 149);
    Tap("OpenUpgrades");
    Tap("UpgradeCannon");
    // The cannon's purchase raises the shared price but not the archer's level.
    EXPECT_EQ(archer.CurrentLevel(), 0);
    Tap("UpgradeArcher");
    EXPECT_EQ(archer.CurrentLevel(), 1);
    EXPECT_EQ(Coins(), 149);
    EXPECT_EQ(LabelIn("UpgradeArcher", "Level").Text(), "2");
    Tap("UpgradeArcher");
    EXPECT_EQ(Coins(), 149);
    SetCoins(150);
    Tap("UpgradeArcher");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(HudTest, EveryUpgradeThatTheCoinsDoNotCoverLooksUnavailableAndSaysWhy) {
    content.hud.upgradeByType.upgradeCost = 50;
    Play(kField);
    TowerBase& archer = *Place(TowerType::Archer, {0, 3});
    // Too little for any of the three controls: an upgrade by type costs 50 and the archer's own
    // costs 100.
    SetCoins(49);
    // An empty open means that the control needs no drawer. UpgradeTower comes last and gets its
    // panel from the tap on the tower instead.
    const struct {
        std::string_view open, control, refusal;
    } controls[] = {{"", "UpgradeAll", "UpgradeAllRefusal"},
                    {"OpenUpgrades", "UpgradeArcher", "DrawerRefusal"},
                    {"", "UpgradeTower", "UpgradeRefusal"}};
    for (const auto& [open, control, refusal] : controls) {
        if (control == "UpgradeTower") OpenOptions(archer);
        if (!open.empty()) Tap(open);
        // Lets the drawer or panel settle before its state is read. The control must look grey
        // before it is tapped, with the refusal still at zero width, which is how a line that is
        // not up is recognised.
        host->RunSeconds(0.5f);
        EXPECT_GT(Element(control).Grey(), 0) << control;
        EXPECT_EQ(Element(refusal).ScreenBox().size.x, 0) << refusal;
        Tap(control);
        EXPECT_GT(Element(refusal).ScreenBox().size.x, 0) << refusal;
        EXPECT_EQ(LabelIn(refusal, "Line").Text(), "Not enough coins");
        EXPECT_EQ(Coins(), 49);
        // As long as a refused drop's line.
        host->RunSeconds(2);
        EXPECT_GT(Element(refusal).ScreenBox().size.x, 0) << refusal;
        // With the two seconds before it this makes 2.6, so the line has to end somewhere between
        // 2 and 2.6 seconds after the tap.
        host->RunSeconds(0.6f);
        EXPECT_EQ(Element(refusal).ScreenBox().size.x, 0) << refusal;
        if (!open.empty()) Tap("CloseUpgrades");
    }
    EXPECT_EQ(archer.CurrentLevel(), 0);
    // A refusal still in the air is about the tower that it was said over.
    TowerBase& other = *Place(TowerType::Archer, {4, 3});
    OpenOptions(archer);
    Tap("UpgradeTower");
    OpenOptions(other);
    host->RunFrames();
    EXPECT_EQ(Element("UpgradeRefusal").ScreenBox().size.x, 0);
    // The panel stays open here: the grey must go when the coins arrive, without the tower being
    // tapped again.
    SetCoins(1000);
    host->RunFrames();
    EXPECT_EQ(Element("UpgradeTower").Grey(), 0);
}

TEST_F(HudTest, AFullBarOffersBoostsOnceAndAShortOfferHidesTheSpareCards) {
    // A single boost exists, so an offer has one card, and its amount tells how often it has been
    // picked before. The fraction in 2.5 shows on the card, but the coins gained are 2.
    content.boosts.BoostData = {{.BoostType = EStatBoost::EAddCoins, .BoostOnLevel = {2.5f, 20, 30, 40, 50}}};
    Play(kField);
    SetCoins(0);
    // Three bars' worth at once. The level still reads 2 afterwards, and the offer has to open for
    // it.
    Gain(CURRENCY_XP, 3 * CurrencyManager::Instance()->p_CurrentXPLimit());
    EXPECT_EQ(LabelIn("Experience", "Level").Text(), "2");
    EXPECT_TRUE(GameplayPause::IsPaused());
    EXPECT_FALSE(Shows("Boost1"));
    EXPECT_EQ(LabelIn("Boost0", "Amount").Text(), "+2.5");
    EXPECT_EQ(LabelIn("Boost0", "Towers").Text(), "Gold");

    // Gained while the first offer is still open, so this level is owed until that one is taken.
    LevelUp();
    Tap("Boost0");
    // Goes straight to the spot where the card was, without waiting for it to accept a tap, so it
    // lands on the next offer as it arrives.
    host->Tap(Element("Boost0").ScreenCentre());
    EXPECT_EQ(Coins(), 2) << "a second tap picks nothing from the offer that follows";
    EXPECT_TRUE(GameplayPause::IsPaused()) << "the level gained meanwhile is offered next";
    ASSERT_TRUE(AwaitOffer());
    EXPECT_EQ(LabelIn("Boost0", "Amount").Text(), "+20");
    Tap("Boost0");
    EXPECT_EQ(Coins(), 22);
    EXPECT_FALSE(GameplayPause::IsPaused());

    // Two picks are already done, and the rest add 30, 40 and 50, for 142 in all. After the last
    // amount the boost has nothing more to give, so a further level must not pause the match for
    // an empty offer.
    for (int pick = 2; pick < LevelBoostData::kMostPicks; ++pick) {
        LevelUp();
        Tap("Boost0");
    }
    EXPECT_EQ(Coins(), 2 + 20 + 30 + 40 + 50);
    LevelUp();
    EXPECT_FALSE(GameplayPause::IsPaused()) << "nothing is left to offer";
}

TEST_F(HudTest, AnOfferWaitsForTheFingerOnSellAndTakesNoTapInItsFirstMoments) {
    content.boosts.BoostData = {{.BoostType = EStatBoost::EAddCoins, .BoostOnLevel = {50, 50, 50, 50, 50}}};
    Play(kField);
    OpenOptions(*Place(TowerType::Archer, {0, 3}));
    SetCoins(0);
    const Vec2 sell = Element("SellTower").ScreenCentre();
    // The finger goes down and stays down. While it does, the level gained must neither show the
    // offer nor pause the match, or the release would no longer reach the button.
    host->Press(sell);
    host->RunFrames();
    LevelUp();
    host->RunSeconds(0.5f);
    EXPECT_FALSE(Shows("BoostOffer"));
    EXPECT_FALSE(GameplayPause::IsPaused());

    // The release completes the sale at level 0's price of 7, and only then may the offer open.
    host->Release(sell);
    host->RunFrames();
    EXPECT_EQ(Coins(), 7) << "the finger sold the tower, as it meant to";
    EXPECT_TRUE(GameplayPause::IsPaused());
    // The reference is kept to compare the same card before and after: fully grey as it opens, not
    // grey at all once Tap has got through to it.
    const ui::Rect& card = Element("Boost0");
    EXPECT_EQ(card.Grey(), 1) << "it looks as inactive as it is";
    host->Tap(card.ScreenCentre());
    host->RunFrames();
    EXPECT_EQ(Coins(), 7) << "a tap at the moment the offer opened picks nothing";
    EXPECT_TRUE(Shows("BoostOffer"));

    Tap("Boost0");
    EXPECT_EQ(card.Grey(), 0);
    host->RunFrames();
    EXPECT_EQ(Coins(), 57);
}

TEST_F(HudTest, EveryLevelGainedWhileACardIsHeldIsOfferedInTurn) {
    content.boosts.BoostData = {{.BoostType = EStatBoost::EAddCoins, .BoostOnLevel = {100, 200, 300, 400, 500}}};
    Play(kField);
    ListenToPause();
    SetCoins(10);
    // The press also stores its point in the inherited finger, which HoldOver and LetGo work from,
    // as they are given no position to start at.
    host->Press(finger = Element("CardArcher").ScreenCentre());
    host->RunFrames();
    // The ten coins set above are exactly one archer, so a balance of 0 after LetGo shows that the
    // tower was paid for once and that no boost was picked on the way.
    HoldOver({2, 3});
    for (int level = 0; level < 2; ++level) {
        LevelUp();
        host->RunSeconds(0.5f);
    }
    EXPECT_FALSE(Shows("BoostOffer"));
    HoldOver({2, 3});
    ASSERT_TRUE(LetGo()) << "the drag ends as the finger meant";
    EXPECT_EQ(Coins(), 0);

    // The second is drawn once the first is taken, so it shows the boost's next amount.
    for (const int amount : {100, 200}) {
        ASSERT_TRUE(AwaitOffer()) << amount;
        EXPECT_EQ(LabelIn("Boost0", "Amount").Text(), fmt::format("+{}", amount));
        const int before = Coins();
        Tap("Boost0");
        host->RunFrames();
        EXPECT_EQ(Coins(), before + amount);
        // After the first pick the match must still be paused for the second. After the second it
        // may have resumed already, so that case is left to the checks below the loop.
        EXPECT_TRUE(isPaused || amount == 200) << "the match waits between one offer and the next";
    }
    host->RunSeconds(1);
    EXPECT_FALSE(Shows("BoostOffer"));
    EXPECT_FALSE(isPaused);
    // One resume for two offers: the pause was not lifted between them.
    EXPECT_EQ(resumes, 1);
}

TEST_F(HudTest, ADragUnderWayWhenAPopupIsDueStillBuildsItsTower) {
    const struct {
        std::function<void()> announce;
        std::string_view popup;
    } cases[] = {
        {[] { EventController::TriggerEvent(EventID::NEW_ENEMY_UNLOCKED, EnemyType::SMALL); }, "UnlockPopup"},
        {[] { EventController::TriggerEvent(EventID::NEW_TOWER_UNLOCKED, TowerType::Cannon); }, "UnlockPopup"},
        {[] { LevelUp(); }, "BoostOffer"},
    };
    Play(kField);
    // The column moves on with each case, so the towers go to {0, 3}, {1, 3} and {2, 3} and none
    // finds its tile taken by the one before.
    for (int column = 0; const auto& [announce, popup] : cases) {
        const Vec2i cell{column++, 3};
        host->Press(finger = Element("CardArcher").ScreenCentre());
        host->RunFrames();
        HoldOver(cell);
        announce();
        // Gives the popup half a second in which it could wrongly appear. The drag is then held
        // over the cell again, to show that it still follows the finger.
        host->RunSeconds(0.5f);
        EXPECT_FALSE(Shows(popup));
        HoldOver(cell);
        // Gives the tower that was built, or null if the drop came to nothing, which must stop the
        // test because the pointer is used after the popup closes.
        const TowerBase* built = LetGo();
        ASSERT_TRUE(built) << popup;
        EXPECT_EQ(Tile(cell).ContainedTower(), built);
        EXPECT_TRUE(Shows(popup));
        EXPECT_TRUE(GameplayPause::IsPaused());
        Tap(popup == "BoostOffer" ? "Boost0" : "CloseUnlock");
        host->RunSeconds(0.5f);
        EXPECT_TRUE(built->IsPlaced());
    }
}

TEST_F(HudTest, TheUnlockPopupsCloseLiftsItsPauseForATile) {
    Play(kField);
    // Calls the popup directly instead of sending an event, to check that its own opening and
    // closing take and give back the pause in a pair.
    UnlockPopup& popup = The<UnlockPopup>();
    popup.HandleNewTileUnlocked();
    EXPECT_TRUE(GameplayPause::IsPaused());
    popup.ClosePanel();
    EXPECT_FALSE(GameplayPause::IsPaused());
}

TEST_F(HudTest, TheMatchResumesOnlyWhenTheLastPopupHasClosed) {
    Play(kField);
    ListenToPause();
    Tap("SettingsButton");
    EventController::TriggerEvent(EventID::NEW_ENEMY_UNLOCKED, EnemyType::SMALL);
    EventController::TriggerEvent(EventID::NEW_TOWER_UNLOCKED, TowerType::Archer);
    LevelUp();
    LevelUp();
    // Two levels mean two picks, while the enemy and the tower are both dismissed by the one close
    // button. The match must still be paused before each tap, including the last, and the single
    // resume comes after it.
    for (const std::string_view control : {"Boost0", "Boost0", "CloseUnlock", "SettingsDone"}) {
        EXPECT_TRUE(isPaused);
        Tap(control);
    }
    EXPECT_FALSE(isPaused);
    EXPECT_EQ(resumes, 1);
}

TEST_F(HudTest, TheEndClosesAnOfferStaysPausedAndShowsOneResult) {
    Play(kField);
    ListenToPause();
    Gain(CURRENCY_GEM, 35);
    LevelUp();
    King().TakeDamage(King().GetHealth());
    // The payload true announces a win just after the king has fallen. The loss came first, so the
    // defeat panel must show and the win panel must not.
    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, true);
    // Stops a tenth of a second before the result is due. By then the offer must be gone and no
    // control may answer a tap.
    host->RunSeconds(content.project.GameOverDelay - 0.1f);
    EXPECT_FALSE(Shows("BoostOffer"));
    EXPECT_THAT(Service<ui::Screen>().LiveControls(), testing::IsEmpty());

    host->RunSeconds(0.2f);
    EXPECT_TRUE(Shows("LosePanel"));
    EXPECT_FALSE(Service<ui::Screen>().CanTap(Element("PlayAgain"))) << "not in its first moments";
    // Time for the result panel to come in fully before the gems on it are read.
    host->RunSeconds(1.3f);
    EXPECT_FALSE(Shows("WinPanel"));
    EXPECT_EQ(TextOf("GemsWon"), "35");
    EXPECT_EQ(resumes, 0);

    Tap("PlayAgain");
    ASSERT_TRUE(host->RunUntil([] { return !Shows("GameOver"); }, 3));
    AwaitScene(ESceneIndex::EGameScene);
    EXPECT_FALSE(GameplayPause::IsPaused());
    // The new match starts its own count of gems at 0, but the 35 won stay in the player's total.
    EXPECT_EQ(CurrencyManager::Instance()->CurrentRoundGems, 0);
    EXPECT_EQ(LabelIn("Gems", "Count").Text(), "35");
}

TEST_F(HudTest, AnOfferOwedWhenTheMatchEndsIsNeverShown) {
    const struct { bool isWin, isPicked; } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& [isWin, isPicked] : cases) {
        Play(kField);
        ListenToPause();
        // Two levels, so that an offer is still owed even in the cases where the first is picked.
        LevelUp();
        LevelUp();
        ASSERT_TRUE(AwaitOffer());
        // Picked, the next offer is on its way in as the match ends.
        if (isPicked) Tap("Boost0");
        // A win comes as an event, while a loss comes from the king's own health running out, so
        // both ways into the end of a match are covered.
        isWin ? EventController::TriggerEvent(EventID::EVENT_GAME_OVER, true) : King().TakeDamage(King().GetHealth());
        host->RunSeconds(content.project.GameOverDelay + 1);
        EXPECT_FALSE(Shows("BoostOffer")) << isWin << isPicked;
        EXPECT_TRUE(Shows(isWin ? "WinPanel" : "LosePanel")) << isWin << isPicked;
        EXPECT_TRUE(isPaused) << isWin << isPicked;
        EXPECT_EQ(resumes, 0) << isWin << isPicked;
    }
}

TEST_F(HudTest, TheKingsLastWordsAreTheSameHoweverHeFallsAndLeaveTheCountersInView) {
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list.
    const auto felled = {+[] { King().TakeDamage(Damage{.Value = King().GetHealth()}); },
                         +[] { EventController::TriggerEvent(EventID::KING_TAKE_DAMAGE, King().GetHealth()); }};
    for (const auto fell : felled) {
        Play(kField);
        EXPECT_FALSE(Shows("KingLastWords"));
        fell();
        host->RunFrames();
        ASSERT_FALSE(King().IsAlive());
        EXPECT_TRUE(Shows("KingLastWords"));
        EXPECT_EQ(LabelIn("KingLastWords", "Line").Text(), "End of an era. Long live the new king.");
        EXPECT_EQ(TextOf("KingHealthText"), "0");
        // The words must keep clear of the counters, and the checks after them keep the words
        // within the screen's width.
        const ui::Box words = Element("KingLastWords").ScreenBox();
        for (const char* counter : {"Coins", "Gems", "KingHealth"}) {
            const ui::Box overlap = words.Overlap(Element(counter).ScreenBox());
            EXPECT_FALSE(overlap.size.x > 0 && overlap.size.y > 0) << counter;
        }
        EXPECT_GE(words.Min().x, 0);
        EXPECT_LE(words.Max().x, float(Service<Device>().screenSize.x));
    }
}

TEST_F(HudTest, TheUpgradeDrawerClosesWhenTheMatchIsLost) {
    Play(kField);
    Tap("OpenUpgrades");
    host->RunSeconds(0.5f);
    // Makes sure that the drawer really was open, or its absence at the end would prove nothing.
    ASSERT_TRUE(Shows("CloseUpgrades"));
    King().TakeDamage(King().GetHealth());
    host->RunSeconds(content.project.GameOverDelay + 1);
    EXPECT_TRUE(Shows("LosePanel"));
    EXPECT_FALSE(Shows("CloseUpgrades"));
}

TEST_F(HudTest, TheCountdownsRibbonComesInWithTheTextItWillShow) {
    Play(kField, Waves({R"({"enemy": "SMALL"})", R"({"enemy": "SMALL"})"}, 5));
    const ui::Rect& ribbon = Element("WaveRibbon");
    float opacity = 0;
    // Holds the text seen when the ribbon began to appear, and is empty while it is hidden or
    // fully shown. Only changes during the entrance count as faults.
    std::optional<std::string> comingIn;
    int entrances = 0;
    for (int frame = 0; frame < 900; ++frame) {
        host->RunFrames();
        const std::string& text = TextOf("RibbonText");
        // A hidden ribbon counts as opacity 0, whatever value it still carries, so that its return
        // is seen as a new entrance.
        const float now = ribbon.IsVisible() ? ribbon.Opacity() : 0;
        // Compares with the frame before. Going 0, 0.4, 0.8, 1, the text is noted at 0.4, must be
        // the same at 0.8, and is free to change from 1 on.
        if (opacity == 0 && now > 0) comingIn = text, ++entrances;
        if (comingIn && now < 1 && text != *comingIn) {
            ADD_FAILURE() << "frame " << frame << ": '" << *comingIn << "' and then '" << text << "'";
            // Takes the new text as the reference, so one change is reported once and not in each
            // frame that follows.
            comingIn = text;
        }
        if (now >= 1) comingIn.reset();
        opacity = now;
    }
    EXPECT_GE(entrances, 3) << "the first countdown, the first attack and the second countdown";
}

TEST_F(HudTest, TheWavesAreCountedDownPaidAndCanBeRestarted) {
    Play(
        kField,
        R"("waves": [{"countdown": 75.9, "spacing": 0.5, "loot": {"COIN": 5, "GEMS": 2}, "spawns": [{"enemy": "SMALL"}]},)"
        R"({"countdown": 9, "spacing": 0.5, "spawns": [{"enemy": "SMALL"}]}])");
    ASSERT_TRUE(host->RunUntil([] { return Shows("WaveTime"); }, 1));
    Tap("SettingsButton");
    host->RunSeconds(3);
    EXPECT_EQ(TextOf("WaveTime"), "01:15");
    Tap("SettingsDone");
    host->RunSeconds(1.5f);
    EXPECT_EQ(TextOf("WaveTime"), "01:14");

    Tap("Skip");
    BaseEnemyController& enemy = AwaitEnemy();
    EXPECT_TRUE(Shows("GateMark"));
    // Emptied first so that the 5 coins of the wave's loot can be read as the whole balance.
    SetCoins(0);
    enemy.CombatHandler().Die();
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(TextOf("WaveText"), "WAVE 2/2");

    host->RunSeconds(0.5f);
    // Starts the second wave, after which the restart button can be used. Restarting the wave must
    // come back to wave 2 and not to the first.
    Tap("Skip");
    Tap("Restart");
    Tap("RestartWave");
    ASSERT_TRUE(host->RunUntil([] { return !Shows("RestartPopup"); }, 3));
    AwaitScene(ESceneIndex::EGameScene);
    EXPECT_EQ(TextOf("WaveText"), "WAVE 2/2");
    EXPECT_FALSE(GameplayPause::IsPaused());
}

/// A match of two waves in which the player has gained a level, taken an archer boost and bought upgrades.
class RetryTest : public HudTest {
protected:
    // The numbers differ at each step so that a standing tells exactly how much was bought: 10%
    // becomes an offer of 20, the upgrade by type goes from 50 to 100, and the upgrade of all goes
    // from 100 to 250.
    RetryTest() {
        content.boosts.BoostData = {{.UniqueId = 1,
                                     .BoostType = EStatBoost::EBoostDamage,
                                     .AffectedTowers = TowerType::Archer,
                                     .BoostOnLevel = {10, 20, 30, 40, 50}}};
        content.hud.upgradeByType.upgradeCost = 50;
        content.hud.upgradeAll.upgradeData = {false, {100, 250, 400}};
        content.economy.xpPerLevelAddition = {10, 20, 30};
    }

    /// Through the restart popup, which the skip button opens.
    void RestartBy(const char* choice) {
        Tap("Skip");
        Tap("Restart");
        Tap(choice);
        AwaitNewMatch();
    }

    /// The king falls, and the defeat panel's retry starts the match again.
    void LoseAndTryAgain() {
        King().TakeDamage(King().GetHealth());
        Tap("PlayAgain");
        AwaitNewMatch();
    }

    void PlayAndSpend() {
        // A new player, each time.
        Quit();
        StoreSave("{}");
        // One enemy in each wave, slowed to a hundredth of its speed, so that it does not get to
        // the king while a test is busy with the HUD.
        const std::string slow = R"("spacing": 0.5, "spawns": [{"enemy": "SMALL", "scale": {"speed": 0.01}}])";
        // Doubled braces are literal ones in the format, and {0} puts the same spawns into all
        // three waves. The first starts after half a second, while the others wait long enough to
        // be started with Skip.
        Play(kField,
             fmt::format(R"("waves": [{{"countdown": 0.5, {0}}}, {{"countdown": 60, {0}}}, {{"countdown": 60, {0}}}])",
                         slow));
        SetCoins(1000);
        Spend();
        // Left in the bar on purpose: experience short of a level must survive a restart too, as
        // the 3 of 3/30.
        Gain(CURRENCY_XP, 3);
    }
    /// A boost, and an upgrade of each kind.
    void Spend() {
        // Costs 50 + 100 the first time and 100 + 250 the second, so the 1000 coins that callers
        // set beforehand cover either.
        LevelUp();
        Tap("Boost0");
        Tap("OpenUpgrades");
        Tap("UpgradeArcher");
        Tap("CloseUpgrades");
        Tap("UpgradeAll");
    }
    void CompleteWave() {
        // The wave has a single enemy, so its death completes it. The short run afterwards leaves
        // time for the checkpoint to be written.
        AwaitEnemy().CombatHandler().Die();
        host->RunSeconds(0.3f);
    }
    void AwaitNewMatch() {
        // Call this while the old match is still loaded. Its root is remembered and must be gone
        // first, because waiting for the game scene alone would be satisfied by the match that is
        // about to end. A failed assertion here leaves only this helper, not the test that called
        // it.
        const Handle<SceneObject> old = Service<World>().SceneRoot(int(ESceneIndex::EGameScene));
        ASSERT_TRUE(host->RunUntil([&] { return !old; }, 5));
        AwaitScene(ESceneIndex::EGameScene);
    }

    /// What the player sees of the level, the boosts and the upgrades, and what each costs.
    std::vector<std::string> Standing() {
        const CurrencyManager& currencies = *CurrencyManager::Instance();
        std::vector<std::string> seen{
            LabelIn("Experience", "Level").Text(),
            fmt::format("{}/{}", Currencies().GetCurrencyCount(CURRENCY_XP), currencies.p_CurrentXPLimit()),
            fmt::format("{}%", BoostTracker::Instance()->GetBoostScaler(TowerType::Archer, EStatBoost::EBoostDamage)),
            LabelIn("UpgradeAll", "Price").Text().substr(LabelIn("UpgradeAll", "Price").Text().find('>') + 1),
        };
        Tap("OpenUpgrades");
        seen.push_back(LabelIn("UpgradeArcher", "Level").Text());
        seen.push_back(
            LabelIn("UpgradeArcher", "Price").Text().substr(LabelIn("UpgradeArcher", "Price").Text().find('>') + 1));
        Tap("CloseUpgrades");
        LevelUp();
        seen.push_back(AwaitOffer() ? LabelIn("Boost0", "Amount").Text() : "no offer");
        Tap("Boost0");
        return seen;
    }
    static CurrencyManager& Currencies() { return *CurrencyManager::Instance(); }
};

TEST_F(RetryTest, ARestartOfTheWaveGivesBackWhatWasBoughtBeforeItsCheckpoint) {
    // One round of spending: level 2 with 3 of 30, one boost of 10%, 250 for the next upgrade of
    // all, the archer shown at 3 after one upgrade of each kind, 100 for the next by type, and +20
    // as the next boost.
    const std::vector<std::string> atCheckpoint{"2", "3/30", "10%", "250", "3", "100", "+20"};
    const struct {
        std::string_view how;
        std::function<void()> restart;
    } cases[] = {
        {"the restart button", [this] { RestartBy("RestartWave"); }},
        {"the defeat panel", [this] { LoseAndTryAgain(); }},
    };
    for (const auto& [how, restart] : cases) {
        PlayAndSpend();
        CompleteWave();
        ASSERT_TRUE(PlayerRecord().LastWaveData.HasCheckpoint());
        // None of this comes back.
        SetCoins(1000);
        // Spent after the checkpoint, so a second boost, higher prices and the extra experience
        // would show in the standing if any of it were kept.
        Spend();
        Gain(CURRENCY_XP, 5);
        restart();
        EXPECT_EQ(Standing(), atCheckpoint) << how;

        // The second time, too.
        LoseAndTryAgain();
        EXPECT_EQ(Standing(), atCheckpoint) << how << ", again";

        // And after the next checkpoint, though the upgrade drawer was not opened again before it.
        LoseAndTryAgain();
        Tap("Skip");
        CompleteWave();
        // Wave indexes count from 0, so 1 is the second wave. It shows that a newer checkpoint was
        // written, which must carry the purchases restored from the one before.
        EXPECT_EQ(PlayerRecord().LastWaveData.LastWaveIndex, 1);
        LoseAndTryAgain();
        EXPECT_EQ(Standing(), atCheckpoint) << how << ", a wave later";
    }
}

TEST_F(RetryTest, AFreshStartTakesUpNothingFromAnEarlierCheckpoint) {
    // What a new player sees before buying anything: first level, empty bar, no boost, and the
    // first price or amount of each list.
    const std::vector<std::string> fresh{"1", "0/10", "0%", "100", "1", "50", "+10"};
    const struct {
        std::string_view how;
        std::function<void()> start;
    } cases[] = {
        {"a restart of the arena", [this] { RestartBy("RestartArena"); }},
        {"a match from the menu",
         [this] {
             OpenScene(ESceneIndex::EMainMenu);
             // The menu may open on another tab, in which case the battle button has to be brought
             // up first.
             if (!Shows("BattleButton")) Tap("BattleTab");
             Tap("BattleButton");
             AwaitNewMatch();
         }},
        {"a win",
         [this] {
             // The first of the three waves is completed before start is called, so two more make
             // the win.
             for (int wave = 1; wave < 3; ++wave) {
                 Tap("Skip");
                 CompleteWave();
             }
             Tap("PlayAgain");
             AwaitNewMatch();
         }},
    };
    for (const auto& [how, start] : cases) {
        PlayAndSpend();
        CompleteWave();
        start();
        EXPECT_EQ(Standing(), fresh) << how;
        // The checkpoint must be gone from the record as well, or a later retry could still bring
        // it back.
        EXPECT_EQ(PlayerRecord().LastWaveData, Orva::SaveSystem::WaveData::GetDefault()) << how;
    }
}

TEST_F(RetryTest, AnOfferThatWasOpenAtTheCheckpointIsOfferedAgain) {
    PlayAndSpend();
    // With 3 of 30 in the bar this reaches level 3. The offer is left open while the wave is
    // completed, so the checkpoint is taken with a pick still owed.
    LevelUp();
    ASSERT_TRUE(AwaitOffer());
    CompleteWave();
    LoseAndTryAgain();
    ASSERT_TRUE(AwaitOffer());
    EXPECT_EQ(LabelIn("Experience", "Level").Text(), "3");
    EXPECT_EQ(LabelIn("Boost0", "Amount").Text(), "+20");
    Tap("Boost0");
    // 10 from the first pick and 20 from this one. A pick that was lost would leave 10, and the
    // level check above shows that the level was not gained a second time.
    EXPECT_EQ(BoostTracker::Instance()->GetBoostScaler(TowerType::Archer, EStatBoost::EBoostDamage), 30);
}

TEST_F(HudTest, BarsMarkersAndEffectsFollowAnEnemyAndGoBackToTheirPools) {
    content.enemies.enemyDictionary.at(EnemyType::SMALL).UsesHudBar = true;
    // The slow first enemy stays almost where it is while it is measured, and the second, 99
    // seconds later, keeps the wave from ending when the first dies.
    Play(kField, Waves({R"({"enemy": "SMALL", "scale": {"speed": 0.01}})", R"({"enemy": "SMALL", "delay": 99})"}));
    BaseEnemyController& enemy = AwaitEnemy();
    host->RunFrames();
    EXPECT_FALSE(Shows("BossBar"));
    EXPECT_FALSE(Shows("Marker"));

    // Half of the full health, so the bar, which is hidden until the enemy is hurt, must appear at
    // 0.5.
    enemy.CombatHandler().TakeDamage(enemy.CombatHandler().CreateDamage(nullptr, enemy.Stats().MaxHealth / 2));
    host->RunFrames();
    EXPECT_FLOAT_EQ(Element("BossBar").Object().Get<ui::ProgressBar>().Value(), 0.5f);
    EXPECT_NEAR(Element("BossBar").ScreenCentre().x, OnScreen(enemy.Position()).x, 1);

    // Fingers spreading from 60 to 400 zoom in, and the drag then moves the view off the enemy.
    // That is what calls up the marker, which must stay inside the view on the enemy's side.
    host->Pinch({270, 500}, 60, 400);
    host->Drag({270, 300}, {270, 800});
    host->RunSeconds(0.5f);
    ASSERT_TRUE(Shows("Marker"));
    EXPECT_TRUE(Element("View").ScreenBox().Contains(Element("Marker").ScreenBox().Max()));
    EXPECT_GT(Element("Marker").ScreenCentre().y, Element("View").ScreenCentre().y);

    // Counts the pooled items that are active. An effect that has gone back to its pool is no
    // longer active, so a return to 0 means it was given back.
    const auto effectCount = [] {
        return Service<World>().FindAllActive<Orvane::Helper::ObjectPooling::PoolableItem>().size();
    };
    enemy.CombatHandler().Die();
    EXPECT_FALSE(Shows("BossBar"));
    EXPECT_FALSE(Shows("Marker"));
    EXPECT_EQ(effectCount(), 1);
    host->RunSeconds(4);
    EXPECT_EQ(effectCount(), 0);

    for (const TowerType type : {TowerType::Wall, TowerType::Troop}) {
        Place(type, {1, 1})->Fall();
        host->RunFrames(2);
        EXPECT_EQ(effectCount(), 1);
        // Lets the effect finish, so that the next round again counts only its own. The fallen
        // tower has also left cell {1, 1} free for the next one.
        host->RunSeconds(4);
    }
}

TEST_F(HudTest, LootFliesOverItsCountersAndUnderEveryOtherControl) {
    Play(kField);
    FXManager::Instance()->SpawnCoinFX(Vec3{0}, 1, {});
    host->RunFrames();
    const std::vector<ui::FlyingParticle*> flying = Service<World>().FindAllActive<ui::FlyingParticle>();
    ASSERT_EQ(flying.size(), 1u);
    // Shown or not.
    const auto named = [](std::string_view name) {
        // A std::function, because the lambda has to call itself. It goes depth first and keeps
        // the first match. A name that does not exist gives null, which orderOf would dereference,
        // so only pass names that are in the scene.
        const std::function<const SceneObject*(const SceneObject&)> search = [&](const SceneObject& object) {
            const SceneObject* found = object.name == name ? &object : nullptr;
            for (const auto& child : object.Children()) found = found ? found : search(*child);
            return found;
        };
        const SceneObject* found = nullptr;
        for (const auto& root : Service<World>().Roots()) found = found ? found : search(*root);
        return found;
    };
    // Takes the order of the canvas that the object belongs to; a higher order is drawn over a
    // lower one. The loot shares the top bar's and must lie below those of the other controls.
    const auto orderOf = [](const SceneObject* object) { return object->FindInParents<ui::Canvas>()->Order(); };
    const int loot = orderOf(&flying[0]->Object());
    EXPECT_EQ(orderOf(named("TopBar")), loot);
    for (const char* control : {"WaveTimer", "Skip", "BottomBar", "TowerOptions", "SettingsButton"}) {
        EXPECT_GT(orderOf(named(control)), loot) << control;
    }
}

TEST_F(HudTest, SpecialTilesAreExplainedOnceAfterTwoSecondsOfPlay) {
    Play({"..1..", ".i.m.", "..K.."});
    // Marks the intro as not yet seen, after Play and before the match that is to show it is
    // opened.
    Service<Preferences>().SetInt(UISpecialTileIntro::KEY_SPECIAL_TILE_INTRODUCED, 0);
    OpenMatch();
    Tap("SettingsButton");
    // Longer than the intro's wait, but spent paused, so it must not count towards it. The two
    // seconds after the settings close are the ones that bring it up.
    host->RunSeconds(3);
    EXPECT_FALSE(Shows("SpecialTileIntro"));
    Tap("SettingsDone");
    host->RunSeconds(2);
    EXPECT_TRUE(GameplayPause::IsPaused());
    Tap("CloseSpecialTiles");
    EXPECT_FALSE(GameplayPause::IsPaused());

    // A new match on the same field, run past the wait, shows that the intro was remembered as
    // seen.
    OpenMatch();
    host->RunSeconds(3);
    EXPECT_FALSE(Shows("SpecialTileIntro"));
}

}  // namespace
