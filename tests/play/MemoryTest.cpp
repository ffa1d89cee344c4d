/*
 * Lets a Memory watch a running battle and checks what it has worked out about enemies and waves.
 * It learns through Look, so the tests call that again and again while time passes, and ask for
 * its estimates afterwards.
 */
#include "playtest/Memory.h"

#include "playtest/Sight.h"
#include "support/BattleTest.h"

namespace {

using Orvane::Valdrost::SpawnLocations;
using Playtest::ExpectedWave;
using Playtest::Memory;

class MemoryTest : public BattleTest {};

TEST_F(MemoryTest, GaugesAKindByItsPaceItsHitNumbersAndItsHealthBar) {
    Begin();
    Memory memory{content};
    memory.BeginMatch();
    BaseEnemyController& walker = SpawnAtGate(EnemyType::SMALL);
    // Twelve looks, a quarter of a second apart, follow the walker for 3 seconds, from which its
    // speed is gauged.
    for (int look = 0; look < 12; ++look) {
        Wait(0.25f);
        memory.Look();
    }
    // The look after these hits must still find the walker alive, as its full health is worked out
    // from the damage shown and what is left of its bar.
    for (int hit = 0; hit < 2; ++hit) walker.CombatHandler().TakeDamage({.Value = 150});
    Wait(0.1f);
    memory.Look();
    walker.CombatHandler().Die();

    EXPECT_NEAR(memory.NotesOn(EnemyType::SMALL).Speed(), kSpeed, 0.2f);
    EXPECT_NEAR(memory.StatsOf(EnemyType::SMALL, 0).MaxHealth, kFullHealth, 1);
    EXPECT_FALSE(memory.NotesOn(EnemyType::SMALL).flies);
}

TEST_F(MemoryTest, ExpectsAWaveAsItCameAndANewOneFromTheKindsThatTheTimerShows) {
    Play({"..1..", ".....", ".....", "..K.."}, Waves({R"({"enemy": "SMALL", "groups": 3})", R"({"enemy": "ORC"})"}, 2));
    Memory memory{content};
    memory.BeginMatch();
    double nextWaveShown = 0;
    // Looks on until half a second after the second wave shows, so that the first has been seen
    // from start to end. Zero stands for "not shown yet", and 60 seconds is the limit.
    ASSERT_TRUE(host->RunUntil(
        [&] {
            memory.Look();
            if (Playtest::Sight::WaveIndex() == 1 && nextWaveShown == 0) nextWaveShown = Playtest::Sight::Now();
            return nextWaveShown > 0 && Playtest::Sight::Now() > nextWaveShown + 0.5;
        },
        60));

    const ExpectedWave again = memory.Expect(0);
    ASSERT_EQ(again.entries.size(), 1);
    EXPECT_EQ(again.entries[0].EnemyType, EnemyType::SMALL);
    EXPECT_EQ(again.entries[0].SpawnLocation, SpawnLocations::SP01);
    // Count times group size is the number of enemies, however they are split into groups.
    EXPECT_EQ(again.entries[0].Count * again.entries[0].GroupSize(), 3);
    EXPECT_NEAR(again.spawnDelay, 0.5f, 0.1f);

    // As many as of each kind before, and a tenth more.
    const ExpectedWave next = memory.Expect(1);
    ASSERT_EQ(next.entries.size(), 1);
    EXPECT_EQ(next.entries[0].EnemyType, EnemyType::ORC);
    // Three came before; a tenth more is 3.3, which is rounded up to 4.
    EXPECT_EQ(next.entries[0].Count * next.entries[0].GroupSize(), 4);
}

}  // namespace
