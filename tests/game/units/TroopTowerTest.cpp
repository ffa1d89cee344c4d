/*
 * Plays a troop tower through short battles and checks whom its troops fight, what they lose and
 * when the tower itself goes. Each test starts from a running battle with one tower on tile {4,
 * 5}, stands enemies on chosen cells and then lets the host run until a troop reaches a state or a
 * time limit passes. Orders and damage go through the tower and the combat handlers, and the
 * results are read back from the same troops and enemies.
 */
#include "game/units/towers/troops/TroopTower.h"

#include "game/progression/BoostTracker.h"
#include "support/BattleTest.h"

using namespace Orvane::Valdrost;

namespace {

class TroopTest : public BattleTest {
protected:
    void SetUp() override {
        Begin();
        tower = &Build<TroopTower>(TowerType::Troop, {4, 5});
    }

    // The tower's list is read anew at each call, so the result follows upgrades and deaths; the
    // index is not checked.
    BaseTroopBehaviour& Troop(std::size_t index) const { return *tower->Troops()[index]; }
    // The assertion leaves only this helper when the time runs out, so the calling test still goes
    // on to its next line.
    void AwaitState(std::size_t index, TroopStates state) {
        ASSERT_TRUE(host->RunUntil([&] { return Troop(index).pCurrentState() == state; }, 5));
    }
    void Kill(std::size_t index) const { Troop(index).Combat().TakeDamage({.Value = 1e6f}); }
    /// It never strikes back.
    static BaseEnemyController& Giant(Vec2i cell) { return Stand(cell, Dummy(), EnemyType::BOSS); }

    TroopTower* tower = nullptr;
};

TEST_F(TroopTest, EachTakesAnEnemyInOrderOfEntryAndWalksHomeAfterwards) {
    std::vector<BaseEnemyController*> enemies;
    for (const Vec2i cell : {Vec2i{4, 7}, {2, 5}, {6, 5}}) {
        enemies.push_back(&Giant(cell));
        // The pause between arrivals gives the enemies a definite order of entry.
        Wait(0.1f);
    }
    EXPECT_EQ(Troop(0).pCurrentEnemy(), enemies[0]);
    EXPECT_EQ(Troop(1).pCurrentEnemy(), enemies[1]);
    AwaitState(0, TroopStates::ATTACK);
    EXPECT_EQ(Lost(*enemies[0]), 10);
    EXPECT_EQ(Lost(Troop(0).Combat()), 0);

    Kill(0);
    // No frame runs between the death and this check, so troop 1 must be given the waiting third
    // enemy within the kill itself.
    EXPECT_EQ(Troop(1).pCurrentEnemy(), enemies[2]);
    for (BaseEnemyController* enemy : enemies) enemy->CombatHandler().Die();
    AwaitState(1, TroopStates::IDLE);
    EXPECT_LT(glm::distance(Troop(1).Position(), tower->Position()), 4.5f);
}

TEST_F(TroopTest, AnUpgradeAddsATroopRevivesTheDeadAndReachesEveryBlow) {
    const auto& enemy = Giant({4, 7});
    AwaitState(0, TroopStates::ATTACK);
    Kill(0);
    tower->UpgradeTower(1);
    EventController::TriggerEvent(EventID::EVENT_LEVEL_BOOST_SELECTED,
                                  LevelBoostEventData{EStatBoost::EBoostDamage, TowerType::Troop, 50});
    EXPECT_EQ(tower->CurrentLevel(), 1);
    EXPECT_EQ(tower->Troops().size(), 3u);
    // Troop 0 was killed above, so it can only attack again if the upgrade has revived it.
    AwaitState(0, TroopStates::ATTACK);
    // The first 10 were lost before the upgrade, and the 30 come from a blow with the new level
    // and the boost together.
    EXPECT_EQ(Lost(enemy), 10 + 30);

    Troop(0).Combat().TakeDamage({.Value = 50});
    tower->Heal(20);
    // Healing the tower reaches its troops: 50 lost less 20 healed leaves 30.
    EXPECT_FLOAT_EQ(Lost(Troop(0).Combat()), 30);
}

TEST_F(TroopTest, TheTowerFallsWithItsLastTroopAndFreesItsTile) {
    // The handle turns empty when the tower is destroyed, which the raw pointer of the fixture
    // could not show.
    const Handle<TowerBase> standing = tower;
    EnemyStats brute = Dummy();
    brute.AttackDamage = 60;
    for (const Vec2i cell : {Vec2i{4, 7}, {2, 5}, {6, 5}}) Stand(cell, brute);
    EXPECT_TRUE(host->RunUntil([&] { return !standing; }, 10));
    EXPECT_TRUE(Tile({4, 5}).IsAvailable());
}

TEST_F(TroopTest, StandStillForAPauseEvenWhenHandedAnEnemyDuringIt) {
    const Animator& animator = *Troop(0).Object().FindInChildren<Animator>();
    SetPaused(false);
    SetPaused(true);
    // Pausing twice and resuming once below must be enough, so pauses are not counted.
    SetPaused(true);
    const Vec3 home = Troop(0).Position();
    Giant({4, 7});
    Wait(1);
    EXPECT_EQ(Troop(0).Position(), home);
    EXPECT_EQ(animator.speed, 0);

    SetPaused(false);
    EXPECT_EQ(animator.speed, 1);
    AwaitState(0, TroopStates::ATTACK);
}

TEST_F(TroopTest, ARangedEnemyShootsBackAtTheTroopAndNotAtTheTowerBetween) {
    EnemyStats archer = Dummy();
    archer.AttackRange = 12;
    for (const EnemyType type : {EnemyType::ARCHER, EnemyType::CATAPULT}) {
        // The same troop serves both rounds, so each round is measured from what it has already
        // lost.
        const float lostBefore = Troop(0).Combat().GetHealth() > 0 ? Lost(Troop(0).Combat()) : 0;
        BaseEnemyController& enemy = Stand({4, 7}, archer, type);
        AwaitState(0, TroopStates::ATTACK);
        Wait(0.9f);
        EXPECT_EQ(Lost(Troop(0).Combat()), lostBefore + 5) << NameOf(type);
        enemy.CombatHandler().Die();
        AwaitState(0, TroopStates::IDLE);
        Wait(1);
    }
}

TEST_F(TroopTest, AnEnemyThatFoughtTheTroopsOfASoldTowerGoesOnToTheKing) {
    const auto& enemy = SpawnAtGate(EnemyType::TOWER_BUSTER);
    ASSERT_TRUE(host->RunUntil([&] { return enemy.CombatHandler().GetTarget() == &Troop(0).Combat(); }, 10));
    // The sale takes away the very target that the enemy holds, so it has to find another.
    Sell(*tower);
    EXPECT_TRUE(host->RunUntil([] { return Lost(King()) > 0; }, 20));
}

}  // namespace
