/*
 * Tests what sets the kinds of tower apart: whom they aim at, how many they hit, and what they
 * leave behind on enemies and neighbours. The tests place enemies around a tower on known tiles
 * and read the loss afterwards, where a plain hit costs 10, so the loss also tells the number of
 * hits. Short waits between placements fix the order in which enemies come into range. Content is
 * changed before Begin where the usual timing would blur a count.
 */
#include "game/units/towers/DotAoETower.h"
#include "game/units/towers/LightningPoint.h"
#include "game/units/towers/ProjectileTower.h"
#include "platform/visual/LineRenderer.h"
#include "support/BattleTest.h"

using namespace Orvane::Valdrost;

namespace {

using TowerKinds = BattleTest;

TEST_F(TowerKinds, AnArcherStaysOnTheEnemyThatCameFirstUntilItLeavesOrDies) {
    Begin();
    auto& archer = Build<ProjectileTower>(TowerType::Archer, {4, 5});
    BaseEnemyController& first = Stand({4, 7});
    Wait(0.1f);
    BaseEnemyController& second = Stand({2, 5});
    Wait(0.1f);
    const auto& closest = Stand({5, 5});
    Wait(1.5f);
    // Two arrows have landed, both on the first enemy, though a nearer one has stood beside the
    // tower for the whole wait.
    EXPECT_EQ(Lost(first), 20);
    EXPECT_EQ(Lost(second) + Lost(closest), 0);

    MoveTo(first, {0, 10});
    Wait(0.1f);
    EXPECT_EQ(archer.Target(), &second);
    // Begins a new life far away, so the old target must be given up although the object still
    // exists. The next line checks this without any wait.
    Recycle(second, At({8, 10}));
    EXPECT_EQ(archer.Target(), &closest);
}

TEST_F(TowerKinds, OnlySomeReachFlyers) {
    Begin();
    for (const TowerType type : content.towers.GetAllUpgradableTowerTypes()) {
        TowerBase& tower = Build(type, {4, 5});
        BaseEnemyController& flyer = Stand({4, 6}, Dummy(), EnemyType::BAT);
        Wait(1.5f);
        // The content's own hitsAir flag is the expected answer, so a new tower is covered without
        // a change here.
        EXPECT_EQ(Lost(flyer) > 0, content.towers.Find(type)->design.hitsAir) << NameOf(type);
        flyer.CombatHandler().Die();
        Sell(tower);
        // Lets shots and troops still under way finish before the next tower takes the same tile.
        Wait(1);
    }
}

TEST_F(TowerKinds, ACannonFiresOneShellABeatHoweverOftenItIsInitialised) {
    Begin();
    TowerBase& cannon = Build(TowerType::Cannon, {4, 5});
    // Building has initialised the cannon once already. If each further call started another
    // firing loop, the enemy would lose 30 instead of 10.
    cannon.InitTower();
    cannon.InitTower();
    const auto& enemy = Stand({4, 7});
    Wait(0.95f);
    EXPECT_EQ(Lost(enemy), 10);
}

TEST_F(TowerKinds, ABoltPassesThroughItsNumberOfEnemies) {
    // A longer life lets the bolt reach the fourth enemy, so its 0 comes from the limit on hits
    // and not from the bolt running out. The interval of 5 allows a single bolt within the two
    // seconds.
    content.shots.at("BOLT").lifeSeconds = 2;
    FirstLevel(TowerType::Ballista).fireInterval = 5;
    Begin();
    Build(TowerType::Ballista, {1, 3});
    std::vector<float> lost;
    const std::array file{&Stand({1, 5}), &Stand({1, 6}), &Stand({1, 7}), &Stand({1, 8})};
    Wait(2);
    for (const auto* enemy : file) lost.push_back(Lost(*enemy));
    EXPECT_THAT(lost, testing::ElementsAre(10, 10, 10, 0));
}

TEST_F(TowerKinds, FrostIcesOneEnemyAfterAnotherAndThenHoldsItsFire) {
    // The ice outlasts the four seconds of the test, so no enemy thaws and becomes a target again.
    FirstLevel(TowerType::Ice).buffDuration = 10;
    Begin();
    Build(TowerType::Ice, {4, 5});
    const std::array enemies{&Stand({4, 6}), &Stand({2, 5}, Dummy(), EnemyType::BAT)};
    Wait(4);
    for (const auto* enemy : enemies) {
        EXPECT_TRUE(enemy->IsIced());
        // A loss of 10 means one hit each: the tower went on to the second enemy and then stopped,
        // although both were still in range.
        EXPECT_EQ(Lost(*enemy), 10);
    }
}

TEST_F(TowerKinds, ASniperPicksTheStrongestShieldThenTheMostHealth) {
    Begin();
    auto& sniper = Build<ProjectileTower>(TowerType::Sniper, {4, 5});
    const auto shielded = [](float shield) {
        // Just 10 health, so that by health alone the shielded enemies would come last.
        EnemyStats stats = Dummy(10);
        stats.IsShielded = true;
        stats.ShieldHealth = shield;
        return stats;
    };
    Stand({4, 6}, Dummy(500));
    BaseEnemyController& tough = Stand({4, 7}, Dummy(900));
    BaseEnemyController& smallShield = Stand({3, 5}, shielded(20), EnemyType::SHIELD);
    BaseEnemyController& greatShield = Stand({5, 5}, shielded(50), EnemyType::SHIELD);
    Wait(0.05f);
    for (BaseEnemyController* expected : {&greatShield, &smallShield, &tough}) {
        EXPECT_EQ(sniper.Target(), expected);
        // Each death uncovers the next in rank: shield 50, shield 20, then 900 health before 500.
        expected->CombatHandler().Die();
    }
}

TEST_F(TowerKinds, LightningStrikesItsNumberOfEnemiesEvenBeyondTheRange) {
    Begin();
    Build(TowerType::Tesla, {4, 3});
    const std::array pack{&Stand({4, 5}), &Stand({4, 6}), &Stand({3, 6}), &Stand({5, 6})};
    Wait(0.1f);
    float lost = 0;
    for (const auto* enemy : pack) lost += Lost(*enemy);
    // Sums over the pack because it does not matter which three of the four were struck: 3 x 10 =
    // 30.
    EXPECT_EQ(lost, 30);
    // One mark is shown per struck enemy, and all must be gone again 0.6 seconds later.
    EXPECT_EQ(Service<World>().FindAllActive<LightningPoint>().size(), 3u);
    Wait(0.6f);
    EXPECT_THAT(Service<World>().FindAllActive<LightningPoint>(), testing::IsEmpty());
}

TEST_F(TowerKinds, ADragonBurnsAllInFrontOfItAndNothingBehindAlsoWhenItStoodFromTheStart) {
    Begin(R"(, "towers": [{"type": "Dragon", "column": 4, "row": 5}])");
    const auto& near = Stand({4, 6});
    Wait(0.1f);
    const auto& far = Stand({4, 7});
    const auto& behind = Stand({4, 3});
    Wait(1.2f);
    // The near enemy takes two bursts. The far one came after the first and takes just the second,
    // in the same burst as the near one.
    EXPECT_EQ(Lost(near), 20);
    EXPECT_EQ(Lost(far), 10);
    EXPECT_EQ(Lost(behind), 0);
}

TEST_F(TowerKinds, ABeamLetsGoOfWhatLeavesOrDiesAndShowsOnlyWhileItBurns) {
    Begin();
    const auto& laser = Build<DotAoETower>(TowerType::Laser, {4, 5});
    const LineRenderer& beam = *laser.Object().FindInChildren<LineRenderer>();
    BaseEnemyController& leaver = Stand({4, 6});
    Wait(0.1f);
    BaseEnemyController& next = Stand({4, 3});
    Wait(0.1f);
    EXPECT_TRUE(beam.IsRunning());

    MoveTo(leaver, {0, 10});
    Wait(1);
    // The enemy that left keeps its single hit, and the beam has passed to the other and struck it
    // once.
    EXPECT_EQ(Lost(leaver), 10);
    EXPECT_EQ(Lost(next), 10);

    Recycle(next, At({8, 10}));
    EXPECT_EQ(laser.Target(), nullptr);
    SetPaused(true);
    // A pause that ends must not switch the beam back on when there is no target.
    SetPaused(false);
    Wait(0.1f);
    EXPECT_FALSE(beam.IsRunning());
}

TEST_F(TowerKinds, AShrineHealsTheTowersAndTheKingAroundItButNotItself) {
    Begin();
    TowerBase& near = Build(TowerType::Wall, {2, 2});
    TowerBase& far = Build(TowerType::Wall, {2, 8});
    TowerBase& shrine = Build(TowerType::Healing, {3, 1});
    for (auto* health : {near.HealthHandler(), far.HealthHandler(), shrine.HealthHandler(), &King()})
        health->TakeDamage(15);
    Wait(1.1f);
    // One beat gives back 10 of the 15. The second would give 10 again but stops at full health,
    // so the loss ends at 0.
    EXPECT_EQ(Lost(near), 5);
    EXPECT_EQ(Lost(King()), 5);
    Wait(1);
    EXPECT_EQ(Lost(near), 0);
    EXPECT_EQ(Lost(far), 15);
    EXPECT_EQ(Lost(shrine), 15);
}

TEST_F(TowerKinds, TrapsSlowAsOneUntilTheLastIsGoneAndHurtAllInThem) {
    Begin();
    TowerBase& first = Build(TowerType::Trap, {3, 5});
    TowerBase& second = Build(TowerType::Trap, {5, 5});
    // Stands between the two traps so that both reach it, and StopMoving below keeps it there.
    BaseEnemyController& enemy = Spawn(EnemyType::SMALL, At({4, 5}));
    const auto& weakling = Stand({4, 6}, Dummy(1));
    const auto& last = Stand({4, 4});
    enemy.MovementHandler().StopMoving();
    Wait(0.1f);
    EXPECT_FALSE(weakling.IsAlive());
    // Both traps struck it for 10 each, so the death of the weakling did not cut the round short
    // for the others.
    EXPECT_EQ(Lost(last), 20);
    // Two traps still halve the speed once; a slow for each would give a quarter.
    EXPECT_EQ(enemy.MovementHandler().Speed(), kSpeed / 2);

    SetPaused(true);
    // Neither the upgrade of one trap nor the sale of the other may end the slow, since one trap
    // still covers the enemy. Even in a pause, the slow ends with the last sale.
    second.UpgradeTower(1);
    Sell(first);
    Wait(0.1f);
    EXPECT_EQ(enemy.MovementHandler().Speed(), kSpeed / 2);
    Sell(second);
    Wait(0.1f);
    EXPECT_EQ(enemy.MovementHandler().Speed(), kSpeed);
}

}  // namespace
