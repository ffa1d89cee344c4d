/*
 * Checks what a player gains in and between matches: currencies, experience levels, boost offers,
 * talents and runes. Most tests write stored data or change the content first and then call
 * Launch, since the managers read both at that point. Offers are driven by events alone: a
 * level-up asks for one, a pick answers it and the end of the game stops them. The rune tests
 * launch repeatedly to see what survives in the preferences and what is replaced.
 */
#include "game/progression/BoostTracker.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/GameBoostManager.h"
#include "game/progression/RuneTracker.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Orvane::Valdrost {
namespace {

using enum CurrencyType;
using enum EStatBoost;
using testing::ElementsAre;
using Progression = GameTest;

// Sends the event of a chosen boost. It does not look whether an offer is out, and the tests use
// that to make picks count without one.
void Pick(int boost) {
    EventController::TriggerEvent(EventID::EVENT_LEVEL_BOOST_SELECTED, LevelBoostEventData{.UniqueId = boost});
}

TEST_F(Progression, CountsAreLoadedAndStopAtTheirLimits) {
    StoreSave(R"({"PrimaryCurrency":7})");
    // Coins lie 47 below the largest int and experience is the smallest one, so careless sums
    // would overflow.
    StorePreferences(R"({"Coins":2147483600,"Experience":-2147483648})");
    Launch();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    EXPECT_EQ(currencies.GetCurrencyCount(CURRENCY_GEM), 7);
    // What loading adds to the stored 2147483600 stops at the largest int and does not wrap round.
    EXPECT_EQ(currencies.GetCurrencyCount(CURRENCY_COIN), 2147483647);
    // The count cannot be cleared by adding its opposite, as 2147483648 does not fit an int.
    currencies.ResetCurrency(CURRENCY_XP);
    EXPECT_EQ(currencies.GetCurrencyCount(CURRENCY_XP), 0);

    for (const int change : {5, 3, -4}) currencies.UpdateCurrencyCount(CURRENCY_GEM, change);
    // The round's gems are the net change, 5 + 3 - 4 = 4, without the 7 that were loaded. The
    // total is 11, and a price of exactly 11 can be paid.
    EXPECT_EQ(currencies.CurrentRoundGems, 4);
    EXPECT_TRUE(currencies.CheckHasCoinForSink(11, CURRENCY_GEM));
    EXPECT_FALSE(currencies.CheckHasCoinForSink(12, CURRENCY_GEM));
}

TEST_F(Progression, EachLevelTakesMoreExperience) {
    content.economy.xpPerLevelAddition = {10, 20, 30};
    Launch();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.ResetXPLimit();
    std::vector<int> limits;
    for (int level = 2; level <= 6; ++level) {
        limits.push_back(currencies.p_CurrentXPLimit());
        EXPECT_EQ(currencies.UpdateLevel(), level);
    }
    // The additions pile up, 10, 10 + 20, 30 + 30, and after the end of the list the last one is
    // used again: 90, 120.
    EXPECT_THAT(limits, ElementsAre(10, 30, 60, 90, 120));
}

TEST_F(Progression, OffersFollowLevelsAndRetireABoostAfterFivePicks) {
    // Boost 3 waits for level 4, and boost 4 is of a rarity with probability 0, so it never turns
    // up in the offers below.
    const LevelBoostSO pool{
        .BoostData = {{.UniqueId = 1},
                      {.UniqueId = 2, .IsOneTimeBoost = true},
                      {.UniqueId = 3, .PlayerLevelRequired = 4},
                      {.UniqueId = 4, .BoostRarity = EBoostRarity::ERare}},
        .RarityProbability = {{EBoostRarity::ECommon, 2}, {EBoostRarity::ERare, 0}},
    };
    std::multiset<int> offered;
    Launch();
    Service<World>().LastingRoot().Add<GameBoostManager>(pool, [&](const BoostOffer& offer) {
        for (const OfferedBoost& entry : offer) offered.insert(entry.boost->UniqueId);
    });
    // Gives the manager a frame to start before the first event is sent.
    host->RunFrames();
    const auto offerAt = [&](int level) {
        EventController::TriggerEvent(EventID::EVENT_ON_LEVEL_UP, level);
        // Returns what the last event offered and empties the set, so an event that brings no
        // offer gives an empty result.
        return std::exchange(offered, {});
    };

    EXPECT_THAT(offerAt(3), ElementsAre(1, 2));
    Pick(2);
    EXPECT_THAT(offerAt(4), ElementsAre(1, 2, 3));
    // The first answers the offer; the others come with none out.
    for (int pick = 0; pick < 10; ++pick) Pick(1 + pick % 2);
    // Boost 1 has had its five picks and is gone. Boost 2, marked IsOneTimeBoost, has had six and
    // is still offered.
    EXPECT_THAT(offerAt(4), ElementsAre(2, 3));
    Pick(3);
    // Ends the offers: the level-up after it brings nothing, though boosts are left.
    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, false);
    EXPECT_THAT(offerAt(4), ElementsAre());
}

TEST_F(Progression, ALevelGainedWhileAnOfferIsOutIsOfferedOnceThatIsAnswered) {
    const LevelBoostSO pool{
        .BoostData = {{.UniqueId = 1},
                      {.UniqueId = 2, .PlayerLevelRequired = 3},
                      {.UniqueId = 3, .PlayerLevelRequired = 9}},
        .RarityProbability = {{EBoostRarity::ECommon, 1}},
    };
    // One set for each offer shown, holding the id of a boost and how often it was taken before.
    std::vector<std::set<std::pair<int, int>>> shown;
    Launch();
    Service<World>().LastingRoot().Add<GameBoostManager>(pool, [&](const BoostOffer& offer) {
        shown.emplace_back();
        for (const OfferedBoost& entry : offer) shown.back().insert({entry.boost->UniqueId, entry.timesTaken});
    });
    host->RunFrames();
    const auto levelUp = [](int level) { EventController::TriggerEvent(EventID::EVENT_ON_LEVEL_UP, level); };

    levelUp(2);
    // Comes while the offer for level 2 is unanswered, so it is owed and not shown yet.
    levelUp(3);
    ASSERT_EQ(shown.size(), 1u);
    // Answering brings the owed offer at once, with no further level-up.
    Pick(1);
    // Drawn for the level that it was owed for, and knowing the pick before it.
    ASSERT_EQ(shown.size(), 2u);
    // Boost 2 needs level 3, so its presence proves that the offer was drawn for that level; boost
    // 1 already counts one pick.
    EXPECT_THAT(shown[1], ElementsAre(std::pair{1, 1}, std::pair{2, 0}));
    Pick(2);
    EXPECT_EQ(shown.size(), 2u);

    levelUp(4);
    // Owed behind the offer for level 4, then dropped by the end of the game, so the pick below
    // shows no fourth offer.
    levelUp(5);
    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, true);
    Pick(1);
    EXPECT_EQ(shown.size(), 3u) << "nothing is owed after the end";
}

TEST_F(Progression, ATypesOwnBoostTakesThePlaceOfTheOneForAll) {
    BoostTracker tracker;
    tracker.UpdateBoostStackingData({EBoostDamage, TowerType::All, 10});
    tracker.UpdateBoostStackingData({EBoostDamage, TowerType::Archer, 2});
    tracker.UpdateBoostStackingData({EBoostDamage, TowerType::Archer, 3});
    tracker.UpdateBoostStackingData({EBoostAttackSpeed, TowerType::Cannon, 7});
    // Archer has 2 + 3 of its own, and the 10 for all is not added to it. Cannon has no damage
    // boost of its own and falls back to 10.
    EXPECT_EQ(tracker.GetBoostScaler(TowerType::Archer, EBoostDamage), 5);
    EXPECT_EQ(tracker.GetBoostScaler(TowerType::Cannon, EBoostDamage), 10);
    // The one boost of this kind belongs to Cannon and there is none for all, so the answer is 0.
    EXPECT_EQ(tracker.GetBoostScaler(TowerType::Archer, EBoostAttackSpeed), 0);
}

TEST_F(Progression, NoShippedBoostCanWeakenATower) {
    // A pick for one type would hide what the picks for all had given it.
    for (const EStatBoost stat : {EBoostDamage, EBoostAttackSpeed}) {
        // Holds true for boosts of all towers and false for those of one type. A size of 1 means
        // that the two are not mixed for this stat and that it has at least one boost.
        std::set<bool> isForAll;
        for (const LevelBoostData& boost : content.boosts.BoostData) {
            if (boost.BoostType == stat) isForAll.insert(boost.AffectedTowers == TowerType::All);
        }
        EXPECT_EQ(isForAll.size(), 1u) << NameOf(stat);
    }
}

TEST_F(Progression, AnyOnePrerequisiteOpensATalentAlsoAfterRenumbering) {
    // The ids are out of order on purpose. Renumbering by position turns 20 into 0 and 0 into 1,
    // so replacing them one after the other in place would turn 20 into 0 and then into 1.
    TalentsDataSO talents{{{.UniqueID = 20}, {.UniqueID = 0}, {.UniqueID = 5, .UnlockCriteria = {20, 0}}}};
    const TalentInfoSO& last = talents.GameTalents.back();
    EXPECT_TRUE(last.IsLocked(std::array{1}));
    EXPECT_FALSE(last.IsLocked(std::array{0}));
    talents.FixID();
    EXPECT_THAT(last.UnlockCriteria, ElementsAre(0, 1));
}

// Gives each tower two slots and the shop one rune of each of two rarities. The Speed rune also
// carries a damage of 99, which must not reach the tower's sum.
class Runes : public GameTest {
protected:
    Runes() {
        const auto rune = [](RuneType type, Rarity rarity, TowerStat stat) {
            return RuneData{type, rarity, 10, "Text", "Title", "Name", stat};
        };
        content.runes.maxRunes = 2;
        content.runes.runeCollection = {
            {Rarity::Common, {rune(RuneType::Attack, Rarity::Common, {.damage = 0.1f})}},
            {Rarity::Epic, {rune(RuneType::Speed, Rarity::Epic, {.fireInterval = 10, .damage = 99})}},
        };
        // Called after the runes are set, because the tracker builds its inventory from the
        // content at launch.
        Launch();
    }

    // Buys the single rune of a rarity and puts it on the cannon. Buying comes first: an inventory
    // with an equipped rune that is not owned is rejected at launch, as a test below shows.
    static void Equip(Rarity rarity, int slot) {
        RuneTracker& tracker = *RuneTracker::Instance();
        tracker.PurchaseRune(tracker.RunesOf(rarity)[0]);
        tracker.EquipSlotToTower(TowerType::Cannon, tracker.RunesOf(rarity)[0], slot);
    }
    static std::string Stored() { return Service<Preferences>().GetString(RuneTracker::RUNE_PLAYER_DATA_KEY); }
};

TEST_F(Runes, AreStoredWithTheirDefinitionsAndSummedByType) {
    Equip(Rarity::Common, 1);
    // Slot 1 is taken, so the free slot 0 is named; with both taken the answer is -1.
    EXPECT_EQ(RuneTracker::Instance()->CanEquip(TowerType::Cannon), 0);
    Equip(Rarity::Epic, 0);
    // The text is compared literally, key names and order included, because players' stored
    // inventories have this form. A renamed or moved field fails here.
    EXPECT_THAT(
        Stored(),
        testing::StartsWith(R"({"Common":[{"rune":{"runeType":1,"rarity":1,"runeCost":10,"descriptionText":"Text",)"
                            R"("displayName":"Title","runeName":"Name","towerStat":{"radius":0.0,"fireInterval":0.0,)"
                            R"("projectileSpeed":0.0,"damage":0.1,"shieldDamage":0.0,"critDamageModifierPercent":0.0,)"
                            R"("critDamageProbability":0.0,"count":0,"MaxHealth":0.0,"buffValue":0.0,)"
                            R"("buffDuration":0.0,"TowerCost":0,"SellCost":0,"UpgradeCost":0}},"towerType":3,)"
                            R"("isOwned":true,"runeId":0,"slotIndex":1}],"Epic":[{"rune":)"));

    // Changes the definition after the rune was stored. The bonus below stays 0.1, so the stored
    // copy counts and not the content.
    content.runes.runeCollection[0].second[0].towerStat.damage = 50;
    Launch();
    const TowerStat bonus = RuneTracker::Instance()->GetTowerStatsForTower(TowerType::Cannon);
    // The Speed rune's 99 is left out: a rune adds just the stat that its type stands for, here
    // damage for Attack and fireInterval for Speed.
    EXPECT_EQ(bonus.damage, 0.1f);
    EXPECT_EQ(bonus.fireInterval, 10);
    EXPECT_EQ(RuneTracker::Instance()->CanEquip(TowerType::Cannon), -1);
}

TEST_F(Runes, AnInventoryThatMakesNoSenseIsKeptAsideAndReplaced) {
    // The inventory of a first launch, which every damaged one must be replaced by.
    const std::string fresh = Stored();
    Equip(Rarity::Common, 1);
    Equip(Rarity::Epic, 0);
    const std::string sound = Stored();
    // In turn: a text cut short, two runes in slot 0, a slot beyond the two, an id used twice, an
    // unknown tower, an equipped rune that is not owned, a negative cost, and a group under
    // another rarity's name. All but the first are valid JSON, so the meaning must be checked as
    // well as the form.
    const std::pair<std::string, std::string> damages[] = {
        {"}]}", ""},
        {R"("slotIndex":1)", R"("slotIndex":0)"},
        {R"("slotIndex":1)", R"("slotIndex":2)"},
        {R"("runeId":1)", R"("runeId":0)"},
        {R"("towerType":3)", R"("towerType":77)"},
        {R"("isOwned":true)", R"("isOwned":false)"},
        {R"("runeCost":10)", R"("runeCost":-10)"},
        {R"("Epic")", R"("Rare")"},
    };
    std::vector<std::string> kept;
    for (const auto& [from, to] : damages) {
        // Each pattern has to occur in the sound text, or replace throws; a change to the stored
        // form therefore means changing this table too.
        const std::string damaged = std::string{sound}.replace(sound.find(from), from.size(), to);
        Service<Preferences>().SetString(RuneTracker::RUNE_PLAYER_DATA_KEY, damaged);
        kept.push_back(damaged);
        Launch();
        EXPECT_EQ(Stored(), fresh) << to;
        // Emptying the log here makes sure that each round finds its own warning and not an
        // earlier one.
        EXPECT_THAT(std::exchange(log.warnings, {}),
                    testing::Contains(testing::HasSubstr(Service<Preferences>().Path() + " is damaged")));
    }
    // A number where the text belongs.
    Service<Preferences>().SetInt(RuneTracker::RUNE_PLAYER_DATA_KEY, 3);
    kept.emplace_back("3");
    Launch();
    EXPECT_EQ(Stored(), fresh);
    EXPECT_THAT(std::exchange(log.warnings, {}),
                testing::Contains(testing::HasSubstr(Service<Preferences>().Path() + " is damaged")));
    // Each is kept, none in the place of another.
    for (std::size_t copy = 0; copy < kept.size(); ++copy) {
        // The first copy takes the plain key and later ones a number from 2 on, so the nine copies
        // end at _9.
        const std::string key = copy == 0 ? std::string{RuneTracker::kDamagedDataKey}
                                          : fmt::format("{}_{}", RuneTracker::kDamagedDataKey, copy + 1);
        EXPECT_EQ(Service<Preferences>().GetString(key), kept[copy]) << key;
    }
}

TEST_F(Runes, AValueOfTheWrongTypeBesideThemCostsOnlyItself) {
    Equip(Rarity::Common, 1);
    Service<Preferences>().SetInt("FTUE_INDEX_KEY", 2);
    // Ends the running game before its preferences file is edited by hand.
    Quit();
    const std::string path = directory.Path() + "/preferences.json";
    auto stored = nlohmann::json::parse(Files::Read(path));
    // A fraction where a whole number is expected; the file as a whole is still valid JSON.
    stored["Coins"] = 1.5;
    const std::string bytes = stored.dump();
    Files::Write(path, bytes);

    Launch();
    // Rune and tutorial index come through, and the warning names Coins alone.
    EXPECT_TRUE(RuneTracker::Instance()->RunesOf(Rarity::Common)[0].isOwned);
    EXPECT_EQ(Service<Preferences>().GetInt("FTUE_INDEX_KEY"), 2);
    EXPECT_THAT(log.warnings, testing::Contains(testing::StartsWith(path + ": Coins: ")));
    // The file is also kept aside byte for byte, as it was before loading.
    EXPECT_EQ(Files::Read(path + ".damaged-1"), bytes);
}

}  // namespace
}  // namespace Orvane::Valdrost
