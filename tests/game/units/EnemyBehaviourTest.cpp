/*
 * Runs enemies in a simulated battle and judges them by where they go and what health the king and
 * the towers lose. Begin starts the battle, towers are built and enemies spawned or moved by hand,
 * and time is then run until a state is reached or a limit passes. Changes to a tower's first
 * level come before that tower is built, so that it starts with them. The last test needs no
 * battle and checks the path arithmetic alone.
 */
#include "game/units/enemies/PathOffsetter.h"
#include "support/BattleTest.h"

using namespace Orvane::Valdrost;
using Enemy::EnemyStates;

namespace {

class EnemyTest : public BattleTest {
protected:
    // Returns nothing because ASSERT_TRUE can be used only in a function without a result.
    // AwaitKingHurt hands its result back instead, so the caller decides how to check it.
    void AwaitState(const BaseEnemyController& enemy, EnemyStates state) {
        ASSERT_TRUE(host->RunUntil([&] { return enemy.CurrentState() == state; }, 30));
    }
    bool AwaitKingHurt() {
        return host->RunUntil([] { return Lost(King()) > 0; }, 40);
    }
    static float DistanceToKing(const BaseEnemyController& enemy) {
        return glm::distance(enemy.Position(), King().Position());
    }
    /// Leaves the last column open.
    void BuildWallAcross(int row) {
        for (int column = 0; column < 8; ++column) Build(TowerType::Wall, {column, row});
    }
};

TEST_F(EnemyTest, PathFollowersWalkInHurtTheKingOnceAndDropNothing) {
    Begin();
    EnemyStats stats = Walker();
    // Loot is given on purpose: the unchanged coins and gems at the end show that reaching the
    // king does not pay it out.
    stats.LootTable = {{Enemy::LootType::COIN, 5}, {Enemy::LootType::GEMS, 2}};
    using enum EnemyType;
    for (const EnemyType type : {SMALL, MEDIUM, LARGE, BAT, BOSS}) SpawnAtGate(type, stats);
    ASSERT_TRUE(host->RunUntil([] { return Enemies().empty(); }, 20));
    // Time for a second hit or a late drop to show. Five enemies at 5 damage make 25, so any
    // repeated hit would exceed it.
    Wait(2);
    EXPECT_EQ(Lost(King()), 25);
    EXPECT_EQ(Coins(), kStartingCoins);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::CURRENCY_GEM), 0);
}

TEST_F(EnemyTest, AWalkerThatIsCutOffFromTheNewRouteGoesRoundWhileAFlyerGoesOver) {
    Begin();
    BaseEnemyController& walker = SpawnAtGate(EnemyType::SMALL);
    const auto& flyer = SpawnAtGate(EnemyType::BAT);
    BuildWallAcross(5);
    // Now the nearest part of the route lies across the wall.
    MoveTo(walker, {1, 6});
    Build(TowerType::Wall, {4, 9});
    // Together with the tower before it, this closes columns 4 to 7 of row 9 and changes the route
    // once more while the walker is under way.
    for (int column = 5; column < 8; ++column) Build(TowerType::Wall, {column, 9});

    bool flewOver = false;
    // Over the wall means near row 5 in depth and left of the far edge of column 7. The open
    // column 8 does not count, so going through the gap is allowed.
    const auto isOverWall = [](const BaseEnemyController& enemy) {
        return enemy.IsAlive() && std::abs(enemy.Position().z - At({0, 5}).z) < 2.4f &&
               enemy.Position().x < At({7, 5}).x + 2.4f;
    };
    EXPECT_TRUE(host->RunUntil(
        [&] {
            // Checked at each step of the run, since the walker must not cross at any moment,
            // while for the flyer a single crossing is enough.
            EXPECT_FALSE(isOverWall(walker));
            flewOver |= isOverWall(flyer);
            return Enemies().empty();
        },
        40));
    EXPECT_TRUE(flewOver);
}

TEST_F(EnemyTest, ChasersStopAtTheirRangeAndAttackTheKingEveryCooldown) {
    Begin();
    const struct {
        EnemyType type;
        float range;
    } cases[] = {{EnemyType::SHIELD, 4.2f},
                 {EnemyType::TOWER_BUSTER, 4.2f},
                 {EnemyType::ARCHER, 12},
                 {EnemyType::FLYING_DEMON, 9}};
    for (const auto& [type, range] : cases) {
        // The king's loss is counted from full health in each case.
        King().Heal(kFullHealth);
        EnemyStats stats = Walker();
        stats.AttackRange = range;
        BaseEnemyController& enemy = SpawnAtGate(type, stats);
        AwaitState(enemy, EnemyStates::ATTACK);
        // Entering the attack state does not hurt yet: 0.9 seconds later the first blow has still
        // not landed.
        Wait(0.9f);
        EXPECT_EQ(Lost(King()), 0) << NameOf(type);
        SetPaused(true);
        Wait(5);
        SetPaused(false);
        Wait(1.9f);
        // Two blows of 5 within 0.9 + 1.9 = 2.8 seconds of running time. If the 5 seconds of pause
        // counted towards the cooldown, more blows would have landed.
        EXPECT_EQ(Lost(King()), 10) << NameOf(type);
        EXPECT_NEAR(DistanceToKing(enemy), range, 0.2f) << NameOf(type);
        enemy.CombatHandler().Die();
    }
}

TEST_F(EnemyTest, ABlowLandsOnlyOnATargetInRange) {
    Begin();
    BaseEnemyController& enemy = SpawnAtGate(EnemyType::SHIELD);
    AwaitState(enemy, EnemyStates::ATTACK);
    // Long enough for the blow to have begun and too short for it to land, so the move takes the
    // enemy away in the middle of it.
    Wait(0.5f);
    MoveTo(enemy, {4, 9});
    Wait(3);
    EXPECT_EQ(Lost(King()), 0);
}

TEST_F(EnemyTest, TowerBustersShareOutByTheEngagementLimitFellTheTowerAndGoOn) {
    FirstLevel(TowerType::Wall).MaxHealth = 30;
    Begin();
    const Handle<TowerBase> wall = Build(TowerType::Wall, {5, 7});
    std::vector<BaseEnemyController*> busters;
    for (int count = 0; count < 3; ++count) busters.push_back(&SpawnAtGate(EnemyType::TOWER_BUSTER));
    AwaitState(*busters[0], EnemyStates::ATTACK);
    // Two busters may share a tower. The third finds the wall taken and turns to the king.
    EXPECT_EQ(busters[1]->CombatHandler().GetTarget(), wall->HealthHandler());
    EXPECT_TRUE(busters[2]->CombatHandler().IsTargetingKing());
    // Removed so that it cannot hurt the king, whose health is used below to judge the other two.
    busters[2]->CombatHandler().Die();

    // The handle becomes empty once the wall is gone. A plain reference could not be asked that
    // after the tower's end.
    ASSERT_TRUE(host->RunUntil([&] { return !wall; }, 5));
    Wait(2);
    EXPECT_EQ(Lost(King()), 0) << "neither the end of a chase nor a blow begun at the wall may reach the king";
    EXPECT_TRUE(AwaitKingHurt());
}

TEST_F(EnemyTest, ATowerBusterGoesOnWhenItsTowerIsSoldOrOutOfReach) {
    Begin();
    TowerBase& sold = Build(TowerType::Wall, {5, 9});
    const auto& buster = SpawnAtGate(EnemyType::TOWER_BUSTER);
    AwaitState(buster, EnemyStates::ATTACK);
    // The wall goes while the buster is attacking it, so the buster loses its target in the middle
    // of the attack.
    Sell(sold);

    // Barracks have no health, so all that it sees is the wall that they enclose.
    FirstLevel(TowerType::Troop).radius = 0;
    const TowerBase& enclosed = Build(TowerType::Wall, {6, 4});
    // The four cells next to {6, 4} are filled, which leaves no way to the wall between them.
    for (const Vec2i cell : {Vec2i{5, 4}, {7, 4}, {6, 3}, {6, 5}}) Build(TowerType::Troop, cell);
    content.enemies.enemyDictionary[EnemyType::TOWER_BUSTER].Prefab.DetectionRange = 15;
    EXPECT_TRUE(host->RunUntil([&] { return buster.HasGivenUpOn(*enclosed.HealthHandler()); }, 20));
    EXPECT_TRUE(AwaitKingHurt());
    EXPECT_LT(DistanceToKing(buster), 4.3f);
}

TEST_F(EnemyTest, AWalledInChaserStillComesToTheKing) {
    Begin();
    BaseEnemyController& enemy = SpawnAtGate(EnemyType::SHIELD);
    // Cell {0, 8} lies at the edge of the grid, so three walls are enough to close it. The enemy
    // is put inside afterwards.
    for (const Vec2i cell : {Vec2i{0, 7}, {1, 8}, {0, 9}}) Build(TowerType::Wall, cell);
    MoveTo(enemy, {0, 8});
    EXPECT_TRUE(AwaitKingHurt());
    EXPECT_LT(DistanceToKing(enemy), 4.3f);
}

TEST_F(EnemyTest, ABomberBlowsUpOnEveryTowerInRangeAndSkipsOneWithoutHealth) {
    FirstLevel(TowerType::Troop).radius = 0;
    content.enemies.enemyDictionary[EnemyType::SUICIDE_BOMBER].Prefab.DetectionRange = 17;
    Begin();
    // Both walls stand within the attack range of 6 set below, and the one in column 0 stands
    // outside it. The troop tower beside them has no health to lose and must not upset the blast.
    const std::array towers{&Build(TowerType::Wall, {4, 7}), &Build(TowerType::Wall, {5, 7})};
    Build(TowerType::Troop, {3, 7});
    const TowerBase& far = Build(TowerType::Wall, {0, 7});
    EnemyStats stats = Walker();
    stats.AttackRange = 6;
    const auto& bomber = SpawnAtGate(EnemyType::SUICIDE_BOMBER, stats);
    // The bomber dies in its own explosion, so its death marks the moment at which the damage is
    // done.
    ASSERT_TRUE(host->RunUntil([&] { return !bomber.IsAlive(); }, 10));
    for (const TowerBase* tower : towers) EXPECT_EQ(Lost(*tower), 5);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(EnemyTest, APauseHaltsWalkersFlyersAndThoseThatSpawnDuringIt) {
    Begin();
    std::vector enemies{&SpawnAtGate(EnemyType::SMALL), &SpawnAtGate(EnemyType::BAT)};
    Wait(0.5f);
    // A release without a pause and a pause given twice must not add up: the single release in the
    // loop has to set everything moving again.
    SetPaused(false);
    SetPaused(true);
    SetPaused(true);
    enemies.push_back(&SpawnAtGate(EnemyType::SHIELD));
    std::vector<Vec3> places;
    for (const auto* enemy : enemies) places.push_back(enemy->Position());

    for (const bool paused : {true, false}) {
        SetPaused(paused);
        Wait(1);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // Compared exactly, as a halted enemy may not drift at all. In the second round the
            // same comparison must fail, which shows that all three move again, the one spawned
            // during the pause included.
            EXPECT_EQ(enemies[i]->Position() == places[i], paused);
            EXPECT_EQ(enemies[i]->Object().FindInChildren<Animator>()->speed, paused ? 0 : 1);
        }
    }
}

TEST(PathOffsetter, ShiftsAllButTheLastPoint) {
    const Path lane = PathOffsetter::GetOffsetPath(Path{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 1);
    // With an offset of 1 the path moves to its left. The first leg runs along z, so its start
    // goes to x = -1. At the corner the left sides of both legs, -x and +z, are averaged to a unit
    // vector, which gives -0.7071 and 10 + 0.7071. The last point stays, so that all lanes end at
    // the same place.
    const Path expected{{-1, 0, 0}, {-0.7071f, 0, 10.7071f}, {10, 0, 10}};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_LT(glm::distance(lane.at(i), expected[i]), 1e-3f);

    // Two equal points give no direction to shift along, so the path has to come back unchanged.
    const Path still{{1, 0, 1}, {1, 0, 1}};
    EXPECT_EQ(PathOffsetter::GetOffsetPath(still, 2), still);
}

}  // namespace
