/*
 * Checks how ice, health and magma tiles act on an enemy, with strengths and paces set in the
 * fixture. In the ice test the enemy walks the lane by itself; in the others a pause is held and
 * the enemy is put on a tile by hand for a given time before its health is read.
 */
#include "game/kit/GameplayPause.h"
#include "support/MatchTest.h"

namespace {

using namespace Orvane::Valdrost;

class SpecialTileTest : public MatchTest {
protected:
    SpecialTileTest() {
        content.battlefield.specialTiles.dataSets = {
            {TileType::ICE, 0.5f}, {TileType::HEALTH, 10, 1}, {TileType::MAGMA, 5, 1}};
        auto& stats = content.enemies.enemyDictionary.at(EnemyType::SMALL).Stats;
        stats.MaxHealth = 100;
        stats.MovementSpeed = 4;
    }

    /// An enemy in a paused match, which the test moves about.
    BaseEnemyController& StandingEnemy() {
        Play({"1.m.h.K"}, Waves({R"({"enemy": "SMALL", "groups": 2})"}));
        BaseEnemyController& enemy = AwaitEnemy();
        GameplayPause::Hold(King());
        return enemy;
    }
    void Stand(BaseEnemyController& enemy, int column, float seconds) {
        enemy.MovementHandler().SetPosition(Tile({column, 0}).Position());
        host->RunSeconds(seconds);
    }
};

TEST_F(SpecialTileTest, IceSlowsFromTheFirstTileToTheLastAndNotOnTheTileBeside) {
    Play({"#####i###", "1.ii....K"}, Waves({R"({"enemy": "SMALL"})"}));
    const BaseEnemyController& enemy = AwaitEnemy();
    std::vector<float> speeds;
    // Notes the speed just when it changes, so each stretch gives one entry. Column 6 lies past
    // the ice at column 5 of the other row, so slowing from beside would lengthen the list.
    const auto isPast = [&] {
        if (speeds.empty() || speeds.back() != enemy.MovementHandler().Speed())
            speeds.push_back(enemy.MovementHandler().Speed());
        return enemy.Position().x > Tile({6, 0}).Position().x;
    };
    EXPECT_TRUE(host->RunUntil(isPast, 20));
    EXPECT_THAT(speeds, testing::ElementsAre(4, 2, 4));
}

TEST_F(SpecialTileTest, PulsesComeOnEntryAndThenAtTheirPaceHoweverOftenAUnitStepsOff) {
    BaseEnemyController& enemy = StandingEnemy();
    for (int step = 0; step < 2; ++step) {
        Stand(enemy, 2, 0.1f);
        Stand(enemy, 3, 0.1f);
    }
    Stand(enemy, 2, 2.1f);
    Stand(enemy, 3, 2);
    // Three pulses of 5: on the first entry and about one and two seconds later. The returns 0.2
    // and 0.4 seconds after that entry fall inside the one-second pace and add none.
    EXPECT_EQ(enemy.CombatHandler().GetHealth(), 85);

    Stand(enemy, 4, 0.5f);
    EXPECT_EQ(enemy.CombatHandler().GetHealth(), 95);
    host->RunSeconds(2);
    // Another pulse of 10 would make 105, but health stops at 100.
    EXPECT_EQ(enemy.CombatHandler().GetHealth(), 100);
}

TEST_F(SpecialTileTest, AUnitThatDiesOnMagmaDoesNotBurnInItsNextLife) {
    BaseEnemyController& enemy = StandingEnemy();
    Stand(enemy, 2, 0.1f);
    enemy.CombatHandler().Die();
    enemy.Object().SetPosition(Tile({0, 0}).Position());
    enemy.Object().SetActive(true);
    enemy.OnInstantiate({});
    host->RunSeconds(3);
    EXPECT_EQ(enemy.CombatHandler().GetHealth(), 100);
}

}  // namespace
