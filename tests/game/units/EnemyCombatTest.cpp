/*
 * Checks how an enemy takes hits, is mended, slowed and killed, and what its death pays. The tests
 * place an enemy through the battle fixture, act on its combat and movement handlers directly, let
 * game time pass with Wait, and compare exact health, speed or currency. SetUp has already begun
 * the battle when a test body runs, so special numbers are handed over as EnemyStats with the
 * enemy. Several tests put one object through more than one life with Recycle, which makes
 * leftovers of the former life visible.
 */
#include "platform/animation/FeedbackSteps.h"
#include "platform/visual/ModelRenderer.h"
#include "platform/visual/WorldBar.h"
#include "support/BattleTest.h"

using namespace Orvane::Valdrost;
using Enemy::LootType;

namespace {

class EnemyCombat : public BattleTest {
protected:
    void SetUp() override { Begin(); }

    static EnemyStats Shielded() {
        EnemyStats stats = Dummy();
        stats.IsShielded = true;
        stats.ShieldHealth = 30;
        return stats;
    }
    // Looks at direct children and counts those that are active and carry a WorldBar, so a bar
    // that exists but is switched off is not counted.
    static int BarsShown(const BaseEnemyController& enemy) {
        return int(std::ranges::count_if(enemy.Object().Children(), [](const auto& child) {
            return child->IsActive() && child->template Find<WorldBar>();
        }));
    }
};

TEST_F(EnemyCombat, OnlyArmourDamageWearsAShieldDown) {
    const struct {
        float value, armour, healthLost, shieldLeft;
    } cases[] = {
        {100, 0, 0, 30},   // a troop's blow
        {0, 10, 0, 20},    // held
        {100, 30, 0, 0},   // broken exactly
        {100, 45, 15, 0},  // the overflow goes through
    };
    BaseEnemyController& enemy = Stand({4, 5}, Shielded(), EnemyType::SHIELD);
    for (const auto& [value, armour, healthLost, shieldLeft] : cases) {
        // Refills health and shield, so the cases do not add up: the third leaves the shield at 0
        // and the fourth starts from 30 again.
        Recycle(enemy, At({4, 5}), Shielded());
        EXPECT_EQ(BarsShown(enemy), 1) << "the shield's, in every life";
        // While the shield stands, Value is swallowed whole. In the last case 45 armour damage
        // meets 30 of shield, and just the remaining 15 reaches the health, none of the 100.
        enemy.CombatHandler().TakeDamage({.Value = value, .ArmorDamage = armour});
        EXPECT_EQ(Lost(enemy), healthLost);
        EXPECT_EQ(enemy.CombatHandler().pShieldHealth(), shieldLeft);
    }
    // The last case left no shield and 15 health lost. Now Value lands in full and ArmorDamage
    // adds nothing, so the sum is 15 + 100 = 115 and not 116.
    enemy.CombatHandler().TakeDamage({.Value = 100, .ArmorDamage = 1});
    EXPECT_EQ(Lost(enemy), 115);
}

TEST_F(EnemyCombat, AHitShowsTenTimesItsDamageAndACriticalOneOnItsOwnChannel) {
    std::vector<std::pair<int, float>> shown;
    Service<FloatingTexts>().requested.Add(
        [&](int channel, Vec3, float number) { shown.emplace_back(channel, number); });
    Enemy::EnemyCombatHandler& combat = Stand({4, 5}).CombatHandler();
    combat.TakeDamage({.Value = 5});
    // Ten times 2.37 is 23.7, and the expected 23 shows that the fraction is cut off, not rounded.
    combat.TakeDamage({.Value = 2.37f, .IsCritHit = true});
    // A hit of zero must show no number even when critical, which is why two entries are expected
    // from three hits.
    combat.TakeDamage({.Value = 0, .IsCritHit = true});
    EXPECT_THAT(shown, testing::ElementsAre(testing::Pair(0, 50), testing::Pair(1, 23)));
}

TEST_F(EnemyCombat, AHealerMendsTheOthersInItsRangeEvenDuringAPause) {
    EnemyStats aura = Dummy();
    aura.AttackRange = 6;
    const std::array enemies{&Stand({4, 5}, aura, EnemyType::EVIL_MAGE), &Stand({5, 5}), &Stand({7, 5})};
    for (const auto* enemy : enemies) enemy->CombatHandler().TakeDamage({.Value = 12});
    SetPaused(true);
    // The neighbour gets 5 back per beat: 12 falls to 7 within the first half second, then to 2 a
    // second later, and the last beat stops at full health instead of going below 0 lost.
    for (const float lost : {7.0f, 2.0f, 0.0f}) {
        Wait(lost == 7 ? 0.5f : 1);
        EXPECT_EQ(Lost(*enemies[1]), lost);
    }
    // The healer does not mend itself, and the enemy three tiles away is out of its range, so both
    // keep their loss of 12.
    EXPECT_EQ(Lost(*enemies[0]), 12);
    EXPECT_EQ(Lost(*enemies[2]), 12);
}

TEST_F(EnemyCombat, SlowsOfDifferentKindsMultiplyAndEachEndsWithItsOwnCause) {
    for (const EnemyType type : {EnemyType::SMALL, EnemyType::BAT}) {
        BaseEnemyController& enemy = SpawnAtGate(type);
        Enemy::BaseMovementHandler& mover = enemy.MovementHandler();
        const Damage slowing{.Value = 1, .Type = DamageType::SLOWING};
        mover.ReduceSpeed(0.5f);
        // A repeated call must not slow further, but it is counted: it takes two ResetSpeed calls
        // to undo.
        mover.ReduceSpeed(0.5f);
        enemy.UpdateSlowArea(true);
        enemy.CombatHandler().ApplyIce({0.5f, 1});
        // For ice the 0.5 for one second comes first and for the slowing debuff it comes second.
        // In both, that one must count and the 0.1 for nine seconds must not.
        enemy.CombatHandler().ApplyIce({0.1f, 9});
        enemy.CombatHandler().ApplyDebuff(slowing, {0.1f, 9});
        enemy.CombatHandler().ApplyDebuff(slowing, {0.5f, 1});
        // Without the SLOWING type the debuff must leave the speed alone.
        enemy.CombatHandler().ApplyDebuff({.Value = 1}, {0.1f, 9});
        // Four causes halve the speed once each: ReduceSpeed, the slow area, ice and the slowing
        // debuff, so 1/2 to the fourth is 1/16.
        EXPECT_EQ(mover.Speed(), kSpeed / 16);

        SetPaused(true);
        Wait(1.1f);
        EXPECT_EQ(mover.Speed(), kSpeed / 8) << "ice thaws during a pause, and a hex does not";
        SetPaused(false);
        Wait(1.1f);
        mover.ResetSpeed();
        // The debuff has run out, and one of the two ReduceSpeed calls is still open, so that half
        // and the area's half remain.
        EXPECT_EQ(mover.Speed(), kSpeed / 4);
        mover.ResetSpeed();
        enemy.UpdateSlowArea(false);
        EXPECT_EQ(mover.Speed(), kSpeed);
    }
}

TEST_F(EnemyCombat, ANewLifeStartsClean) {
    BaseEnemyController& enemy = Spawn(EnemyType::SHIELD, At({4, 1}));
    Wait(0.9f);
    enemy.MovementHandler().ReduceSpeed(0.5f);
    enemy.UpdateSlowArea(true);
    enemy.CombatHandler().ApplyIce({0.5f, 9});
    enemy.CombatHandler().ApplyDebuff({.Value = 1, .Type = DamageType::SLOWING}, {0.5f, 9});
    // Dying during a pause, with slows that would last nine seconds, gives the effects no time to
    // end by themselves before the next life.
    SetPaused(true);
    enemy.CombatHandler().Die();
    SetPaused(false);

    Recycle(enemy, At({4, 0}) + kForward * 4.0f, Walker());
    EXPECT_FALSE(enemy.IsIced());
    EXPECT_EQ(enemy.MovementHandler().Speed(), kSpeed);
    EXPECT_EQ(enemy.Object().FindInChildren<Animator>()->speed, 1);
    EXPECT_EQ(enemy.Object().FindInChildren<ModelRenderer>()->material.flash.a, 0);
    EXPECT_EQ(BarsShown(enemy), 0);
    // The first blow of this life falls between 0.9 and 1.2 seconds after it began. Attack time
    // carried over from the 0.9 seconds of the former life would hurt the king too early.
    Wait(0.9f);
    EXPECT_EQ(Lost(King()), 0);
    Wait(0.3f);
    EXPECT_EQ(Lost(King()), 5);
}

TEST_F(EnemyCombat, LootIsFixedAtDeathAndGemsAreCreditedBeforeItIsAnnounced) {
    const auto count = [](CurrencyType type) { return CurrencyManager::Instance()->GetCurrencyCount(type); };
    int gemsAtDeath = 0;
    EventController::StartListening(EventID::EVENT_ENEMY_DIED,
                                    [&](EventPayload) { gemsAtDeath = count(CurrencyType::CURRENCY_GEM); });

    EnemyStats stats = Dummy();
    stats.CanDropXP = true;
    // Of the two COIN entries a kill pays 5, never the 3 or the sum of 8.
    stats.LootTable = {{LootType::COIN, 5}, {LootType::COIN, 3}, {LootType::GEMS, 2}, {LootType::XP, 1}};
    for (const int kills : {1, 2}) {
        stats.CanDropBag = kills == 2;
        BaseEnemyController& enemy = Stand({4, 5}, stats);
        enemy.CombatHandler().TakeDamage({.Value = kFullHealth});
        EXPECT_EQ(gemsAtDeath, 2 * kills);
        // Coins are not yet paid at the moment of death; the balance still shows the earlier kills
        // alone.
        EXPECT_EQ(Coins(), kStartingCoins + 5 * (kills - 1));

        // Starts another life before the coins arrive, so the payment has to rest on what was
        // settled at death and not on the enemy's present state.
        Recycle(enemy, At({4, 5}));
        Wait(2);
        EXPECT_EQ(Coins(), kStartingCoins + 5 * kills);
        EXPECT_EQ(count(CurrencyType::CURRENCY_XP), kills);
    }
}

}  // namespace
