/*
 * Covers what all towers share: their beat, upgrades, boosts with runes and talents, criticals,
 * and the king's health and the single result of a match. The tests edit content first where they
 * need other numbers, call Begin, build towers next to enemies and let time pass. Hits are
 * gathered through Watch in the fixture's list, and boosts, upgrades and results travel as events,
 * as they do in play. That order matters, because a tower beats as soon as it is built and a
 * watcher added later would miss the first hit.
 */
#include "game/progression/BoostTracker.h"
#include "game/progression/RuneTracker.h"
#include "game/units/towers/TowerUpgradeTracker.h"
#include "support/BattleTest.h"

using namespace Orvane::Valdrost;

namespace {

class TowerTest : public BattleTest {
protected:
    static void Boost(EStatBoost stat, TowerType type, float amount) {
        EventController::TriggerEvent(EventID::EVENT_LEVEL_BOOST_SELECTED, LevelBoostEventData{stat, type, amount});
    }

    /// Notes every hit that costs the enemy health.
    void Watch(BaseEnemyController& enemy) {
        enemy.CombatHandler().OnDamageTaken.Add([this](const Damage& hit) { hits.push_back(hit); });
    }

    std::vector<Damage> hits;
};

TEST_F(TowerTest, BeatsAtOnceThenByItsIntervalAndNeverDuringAPause) {
    Begin();
    const auto& enemy = Stand({4, 6});
    Build(TowerType::Laser, {4, 5});
    EXPECT_EQ(Lost(enemy), 10);
    SetPaused(true);
    Wait(3);
    SetPaused(false);
    // Together with the next wait this makes 1.1 seconds of running time. The second beat falls
    // after 0.8 of them, so the three paused seconds have not been counted towards the interval.
    Wait(0.8f);
    EXPECT_EQ(Lost(enemy), 10);
    Wait(0.3f);
    EXPECT_EQ(Lost(enemy), 20);
}

TEST_F(TowerTest, ABoostKeepsRunesAndTalentsAndReachesTheNextHitWithoutResettingAnything) {
    const auto talent = [](int id, EStatBoost stat, TowerType type, float value) {
        return TalentInfoSO{.UniqueID = id, .BoostType = stat, .AffectedTower = type, .BoostValue = value};
    };
    // Added before Begin, with numbers that tell the talents apart in the sums below: 3 damage for
    // the Laser, 20 attack speed for it, and 100 damage for All.
    content.talents.GameTalents.insert(content.talents.GameTalents.end(),
                                       {talent(900, EStatBoost::EBoostDamage, TowerType::Laser, 3),
                                        talent(901, EStatBoost::EBoostAttackSpeed, TowerType::Laser, 20),
                                        talent(902, EStatBoost::EBoostDamage, TowerType::All, 100)});
    Begin();
    // Holds an ID that no added talent has and one ID twice. The expected damage contains the 3 of
    // talent 900 once, and the 100 of talent 902 not at all.
    PlayerRecord().PurchasedTalents = {900, 901, 902, 12345, 900};
    RuneTracker& runes = *RuneTracker::Instance();
    // Buys and equips common runes until one of them gives the Laser damage; the assertion below
    // stops the test if none did.
    for (const PlayerRune& rune : runes.RunesOf(Rarity::Common)) {
        if (runes.GetTowerStatsForTower(TowerType::Laser).damage > 0) break;
        runes.PurchaseRune(rune);
        runes.EquipSlotToTower(TowerType::Laser, rune, runes.CanEquip(TowerType::Laser));
    }
    const TowerStat runeBonus = runes.GetTowerStatsForTower(TowerType::Laser);
    ASSERT_GT(runeBonus.damage, 0);

    // Has to come before Build, whose first beat is hits[0], dealt without any boost.
    Watch(Stand({4, 6}));
    TowerBase& tower = Build(TowerType::Laser, {4, 5});
    tower.HealthHandler()->TakeDamage(100);
    Boost(EStatBoost::EBoostDamage, TowerType::All, 50);
    Boost(EStatBoost::EBoostAttackSpeed, TowerType::Laser, 50);
    host->RunFrames(2);
    // Two frames after the boosts there is still the one hit from building, so a boost does not
    // restart the beat.
    EXPECT_EQ(hits.size(), 1u);
    // The 0.4 fits an interval of one second cut by the boost's 50 percent and then by the
    // talent's 20: 1 x 0.5 x 0.8. Adding the two percentages would give 0.3. The rune's percentage
    // is a further factor.
    EXPECT_FLOAT_EQ(tower.Stats().fireInterval, 0.4f * (1 - runeBonus.fireInterval / 100));

    Wait(0.45f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].Value, 10 + runeBonus.damage + 3);
    // The boost raises the base damage of 10 by half to 15, and rune and talent are added
    // afterwards. Boosting the whole sum would also enlarge those two.
    EXPECT_FLOAT_EQ(hits[1].Value, 15 + runeBonus.damage + 3);
    // Neither the damage boost nor the speed boost may heal the tower.
    EXPECT_EQ(Lost(tower), 100);

    Boost(EStatBoost::EBoostHealth, TowerType::Archer, 30);
    Boost(EStatBoost::EBoostHealth, TowerType::All, 40);
    // The Archer's 30 must pass the Laser by, while the 40 for All reduces the loss from 100 to
    // 60.
    EXPECT_EQ(Lost(tower), 60);
}

TEST_F(TowerTest, EveryHitRollsItsOwnCritical) {
    const std::array types{TowerType::Archer, TowerType::Tesla, TowerType::Dragon, TowerType::Troop};
    // Short intervals give many rolls in ten seconds, and an even chance keeps the expected share
    // far from both 0 and 1.
    for (const TowerType type : types) {
        FirstLevel(type).fireInterval = 0.1f;
        FirstLevel(type).critDamageProbability = 0.5f;
        FirstLevel(type).critDamageModifierPercent = 2;
    }
    Begin();
    // The million health keeps one target alive through all four towers.
    Watch(Stand({4, 6}, Dummy(1e6f), EnemyType::BOSS));
    for (const TowerType type : types) {
        TowerBase& tower = Build(type, {4, 5});
        Wait(1);
        // Drops the hits of the first second and those of the previous tower, as the list is
        // shared by all rounds.
        hits.clear();
        Wait(10);
        const auto critical = std::ranges::count(hits, true, &Damage::IsCritHit);
        // One roll kept for all hits would give a share of 0 or 1, outside the band from 0.3 to
        // 0.7. With no hits at all the division gives NaN, which fails as well.
        EXPECT_NEAR(double(critical) / double(hits.size()), 0.5, 0.2) << NameOf(type);
        // A modifier of 2 is added to the normal damage: 10 + 2 x 10 = 30.
        for (const Damage& hit : hits) EXPECT_EQ(hit.Value, hit.IsCritHit ? 30 : 10);
        Sell(tower);
    }
}

TEST_F(TowerTest, UpgradesStopAtTheLastLevelKeepTheHealthFractionAndLeaveAHeldTowerAlone) {
    // Gives the first level a maximum of its own, so that keeping the health fraction differs from
    // keeping the points: 50 of 100 must become half of kFullHealth.
    FirstLevel(TowerType::Archer).MaxHealth = 100;
    Begin();
    TowerBase& archer = Build(TowerType::Archer, {2, 5});
    TowerBase& cannon = Build(TowerType::Cannon, {6, 5});
    archer.HealthHandler()->TakeDamage(50);
    PickUp(TowerType::Archer);
    // The third trigger finds the tower at its last level, 2, and must change nothing.
    for (const int level : {1, 2, 2}) {
        EventController::TriggerEvent(EventID::EVENT_TOWER_UPGRADE_TRIGGERED, TowerType::Archer);
        EXPECT_EQ(archer.CurrentLevel(), level);
    }
    EXPECT_EQ(archer.Stats().damage, 30);
    EXPECT_EQ(archer.HealthHandler()->GetHealth(), kFullHealth / 2);
    EXPECT_EQ(cannon.CurrentLevel(), 0);
    // The Archer in hand is of the upgraded type, yet it must still be held and not placed.
    EXPECT_FALSE(The<TowerPlacement>().SelectedTower()->IsPlaced());

    cannon.UpgradeTower(1);
    // Adding this number to a level of 1 would overflow an int, and the result still has to be the
    // last level.
    cannon.UpgradeTower(std::numeric_limits<int>::max());
    EXPECT_EQ(cannon.CurrentLevel(), 2);
}

TEST_F(TowerTest, ForgetsAnEnemyThatWasCollectedButNeverTouchedItsRange) {
    Begin();
    TowerBase& tower = Build(TowerType::Laser, {4, 5});
    BaseEnemyController& enemy = Stand({4, 6});
    // Collects the enemy at once, before any time has passed since it was placed. It is then moved
    // away, and the tower must let go of it without having seen it enter.
    tower.InitTower();
    ASSERT_EQ(tower.EnemiesInRange().size(), 1u);
    MoveTo(enemy, {0, 10});
    Wait(2);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(TowerTest, TheKingTakesOnlyASensibleHealthFromACheckpoint) {
    Begin();
    const struct {
        int wave;
        // A stored health counts with wave 0 and a value of 250. Negative waves, zero, negative
        // health, too much health and NaN all lead to full health. NaN makes any ordered
        // comparison false, so a test for bad values alone would let it through.
        float stored, health;
    } cases[] = {{0, 250, 250},        {-1, 250, kFullHealth}, {-7, 250, kFullHealth}, {0, 0, kFullHealth},
                 {0, -3, kFullHealth}, {0, 1e9f, kFullHealth}, {0, NAN, kFullHealth}};
    for (const auto& [wave, stored, health] : cases) {
        // The record is filled in before OpenMatch, so that the new king can start from it.
        PlayerRecord().LastWaveData = {.LastWaveIndex = wave, .KingTowerHealth = stored};
        OpenMatch();
        EXPECT_EQ(King().GetHealth(), health) << wave << " " << stored;
    }
}

TEST_F(TowerTest, AMatchHasOneResult) {
    for (const bool isWonFirst : {false, true}) {
        Begin();
        std::vector<bool> results;
        EventController::StartListening(EventID::EVENT_GAME_OVER,
                                        [&](EventPayload won) { results.push_back(won.As<bool>()); });
        if (isWonFirst) EventController::TriggerEvent(EventID::EVENT_GAME_OVER, true);
        // Fells the king through one overload, and the next line strikes him again through the
        // other. If the match is already won, neither may add a result; if not, the two together
        // give a single false.
        King().TakeDamage(Damage{.Value = kFullHealth});
        King().TakeDamage(kFullHealth);
        EXPECT_THAT(results, testing::ElementsAre(isWonFirst));
    }
}

TEST_F(TowerTest, TheTrackerCountsForOneMatch) {
    Begin();
    TowerUpgradeTracker& tracker = *TowerUpgradeTracker::Instance();
    const TowerBase& tower = Build(TowerType::Archer, {2, 5});
    EXPECT_EQ(tracker.GetTowerLevel(TowerType::Archer), 0);
    tracker.UpgradeTowerByType(TowerType::Archer);
    // A type without upgrades reports 0, and its first upgrade reports 2, so level 1 is never seen
    // here. The index of the single tower stays at 0, because it is counted separately.
    EXPECT_EQ(tracker.GetTowerLevel(TowerType::Archer), 2);
    EXPECT_EQ(tracker.GetTowerIndex(tower), 0);
    // Five upgrades are more than the tower has levels, so the index stops at 2.
    for (int count = 0; count < 5; ++count) tracker.UpgradeTowerIndividualTower(tower);
    EXPECT_EQ(tracker.GetTowerIndex(tower), 2);

    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, false);
    EXPECT_EQ(tracker.GetTowerLevel(TowerType::Archer), 0);
    EXPECT_EQ(tracker.GetIndex(tower), 0);
}

}  // namespace
