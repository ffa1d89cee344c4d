/*
 * Checks rules that the shipped arenas, enemies, towers, runes and talents must keep towards each
 * other, so an edit to one content file can fail here because of another. The tests read the
 * content without playing a match. Arenas are numbered from 1, as unlock levels are, while the
 * list behind them starts at 0.
 */
#include "playtest/Session.h"
#include "support/GameTest.h"

#include <set>

using namespace Orvane::Valdrost;

namespace {

/// The shape of the shipped campaign. How it plays is for scripts/check-campaign to say.
class Campaign : public testing::Test {
protected:
    static constexpr int kArenaCount = 12;

    const Arena& ArenaAt(int number) const { return content.levels.LevelAt(number - 1).LevelPrefab; }
    const Enemy::EnemyDesign& DesignOf(const EnemySpawnInfo& entry) const {
        return *content.enemies.GetEnemyPrefab(entry.EnemyType);
    }
    std::vector<EnemySpawnInfo> EntriesOf(int number) const {
        std::vector<EnemySpawnInfo> entries;
        for (const Wave& wave : ArenaAt(number).waves.waves) {
            std::ranges::copy(wave.EnemySpawnInfos, std::back_inserter(entries));
        }
        return entries;
    }

    const Content& content = ShippedContent();
};

TEST_F(Campaign, MeetsEveryEnemyAFewAtATimeAndEndsEachLandWithABoss) {
    std::set<EnemyType> met;
    for (int number = 1; number <= kArenaCount; ++number) {
        SCOPED_TRACE(ArenaAt(number).name);
        // The set lasts over all arenas, so its growth during one pass is the number of kinds that
        // this arena shows for the first time.
        const std::size_t metBefore = met.size();
        bool hasBoss = false;
        for (const EnemySpawnInfo& entry : EntriesOf(number)) {
            met.insert(entry.EnemyType);
            hasBoss |= DesignOf(entry).unitClass == Enemy::UnitClass::Boss;
        }
        EXPECT_THAT(met.size() - metBefore, testing::AllOf(testing::Ge(1u), testing::Le(3u)));
        // Three arenas make a land: 1 to 3 are land 0, and arenas 3, 6, 9 and 12 must hold the
        // boss.
        EXPECT_EQ(hasBoss, number % 3 == 0);
        EXPECT_EQ(ArenaAt(number).land, Land((number - 1) / 3));
    }
    EXPECT_EQ(met.size(), kEnumCount<EnemyType>);
}

TEST_F(Campaign, SendsOnlyFlyersFromExemptGatesAndLeavesOnlyKnownTowersStanding) {
    for (int number = 1; number <= kArenaCount; ++number) {
        const Arena& arena = ArenaAt(number);
        for (const EnemySpawnInfo& entry : EntriesOf(number)) {
            if (std::ranges::count(arena.exemptGates, entry.SpawnLocation) == 0) continue;
            EXPECT_EQ(DesignOf(entry).movementType, Enemy::MovementType::FLYING) << arena.name;
        }
        for (const PreplacedTowerData& tower : arena.towers) {
            EXPECT_LE(content.towers.Find(tower.TowerType)->unlockLevel, number) << arena.name;
        }
    }
}

TEST_F(Campaign, TheFirstArenaPaysForAllThatTheTutorialAsks) {
    const Arena& arena = ArenaAt(1);
    const auto cards = content.towers.GetUnlockedTowers(1);
    EXPECT_THAT(arena.towers, testing::IsEmpty()) << "each would count as a step of the tutorial";
    EXPECT_GE(arena.StartCurrencyValue,
              cards[0].towerStatCollection[0].TowerCost + cards[1].towerStatCollection[0].TowerCost);

    // The cheapest rune of the first rarity group, compared by cost alone.
    const RuneData rune = std::ranges::min(content.runes.runeCollection[0].second, {}, &RuneData::runeCost);
    // The gems at hand before arena 2 must pay for that rune and the first talent together.
    EXPECT_GE(Playtest::Session{}.GemsBefore(2), rune.runeCost + content.talents.GameTalents[0].Cost);
}

TEST_F(Campaign, NoTalentWaitsForOneOfATowerThatComesLater) {
    const auto arenaOf = [&](const TalentInfoSO& talent) {
        return std::max(content.towers.Find(talent.AffectedTower)->unlockLevel, 1);
    };
    // By id: the first arena in which the way to it holds nothing useless.
    std::map<int, int> reachedIn;
    for (const TalentInfoSO& talent : content.talents.GameTalents) {
        int way = talent.UnlockCriteria.empty() ? 1 : kArenaCount;
        // One prerequisite is enough, so the earliest counts. The lookup throws for an id not yet
        // entered, so a talent has to stand after its prerequisites in the list.
        for (const int id : talent.UnlockCriteria) way = std::min(way, reachedIn.at(id));
        // A talent counts as useful from the later of its way and its tower. With prerequisites
        // reached in arenas 2 and 6 and a tower from arena 4, the way is 2 and the talent is
        // reached in 4; with the one from 6 alone, the check below would fail.
        reachedIn[talent.UniqueID] = std::max(way, arenaOf(talent));
        if (arenaOf(talent) > 1) {
            EXPECT_LE(way, arenaOf(talent)) << talent.DisplayTitle;
        }
    }
}

}  // namespace
