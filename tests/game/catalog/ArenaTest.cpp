/*
 * Checks how an arena written as rows of tiles plus JSON keys is read, refused and played.
 * SetArena loads such a text and throws on a faulty one, Play also starts the match, and the last
 * test opens matches from a list of three arenas.
 */
#include "support/MatchTest.h"

namespace {

using namespace Orvane::Valdrost;
using ArenaTest = MatchTest;

TEST_F(ArenaTest, AFaultyArenaIsRefusedWithThePlaceAndTheReason) {
    const std::string fine = NoWaves();
    const auto wall = [&](const char* keys) {
        // Adds one wall to keys that are otherwise accepted, so the wall alone can cause the
        // complaint.
        return fmt::format(R"({}, "towers": [{{"type": "Wall", {}}}])", fine, keys);
    };
    const struct {
        std::vector<std::string> rows;
        std::string keys;
        const char* complaint;
    } cases[] = {
        {{"1?K"}, fine, "'?' is no kind of tile"},
        {{"1.", "..K"}, fine, "not as long"},
        {{"1.."}, fine, "has no king"},
        {{"1K3"}, fine, "without gaps"},
        {{"1K1"}, fine, "a second '1'"},
        {{"1#", "_K"}, fine, "no way to the king"},
        {{"1.K"}, wall(R"("column": 1, "row": 0)"), "no way to the king"},
        {{"1K="}, wall(R"("column": 2, "row": 0)"), "free tile"},
        {{"1K."}, wall(R"("column": 2, "row": 0, "level": 9)"), "level that its type lacks"},
        {{"1K"}, Waves({}), "is empty"},
        {{"1K"}, Waves({""}), "would never end"},
        {{"1K"}, Waves({R"({"enemy": "SMALL", "gate": 2})"}), "no gate of this map"},
        {{"1K"}, Waves({R"({"enemy": "SMALL", "groups": 0})"}), "groups"},
        {{"1K"}, Waves({R"({"enemy": "SPIDER"})"}), "has no pool"},
    };
    // Leaves SPIDER a known name without data, which the last case needs.
    content.enemies.enemyDictionary.erase(EnemyType::SPIDER);
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { SetArena(faulty.rows, faulty.keys); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("test.json"), testing::HasSubstr(faulty.complaint))));
    }
    // Gate 1 is walled off here just as in a case above, but a gate listed as exempt needs no way
    // to the king.
    EXPECT_NO_THROW(SetArena({"1#K2"}, fine + R"(, "exemptGates": [1])"));
}

TEST_F(ArenaTest, TheLargestMapThatMayBeGivenIsPlayedThrough) {
    std::vector<std::string> rows(40, std::string(40, '.'));
    rows.front().front() = '1';
    rows.back().back() = 'K';
    Play(rows, Waves({R"({"enemy": "SMALL"})"}));
    EXPECT_NE(Place(TowerType::Archer, {20, 20}), nullptr);
    // Without this wait the list of enemies would be empty at once, and the next check would pass
    // before anything had walked.
    AwaitEnemy();
    EXPECT_TRUE(host->RunUntil([] { return Enemies().empty(); }, 300));
}

TEST_F(ArenaTest, ScalesMultiplyFromTheArenaDownToTheEntry) {
    SetArena({"1K"}, R"("scale": {"health": 2}, "waves": [{"countdown": 1, "spacing": 1, "scale": {"health": 3},
        "spawns": [{"enemy": "SMALL", "scale": {"health": 0.5, "speed": 2}}, {"enemy": "SMALL"}]}])");
    const auto& own = content.enemies.GetEnemyDataByType(EnemyType::SMALL).Stats;
    const auto& entries = content.levels.LevelAt(0).LevelPrefab.waves.GetWave(0).EnemySpawnInfos;
    // Health is 2 for the arena times 3 for the wave times 0.5 for the entry, so 3; the second
    // entry has no scale of its own and gets 2 * 3 = 6.
    EXPECT_FLOAT_EQ(entries[0].Stats.MaxHealth, 3 * own.MaxHealth);
    EXPECT_FLOAT_EQ(entries[0].Stats.MovementSpeed, 2 * own.MovementSpeed);
    EXPECT_FLOAT_EQ(entries[1].Stats.MaxHealth, 6 * own.MaxHealth);
    EXPECT_FLOAT_EQ(entries[1].Stats.MovementSpeed, own.MovementSpeed);
}

TEST_F(ArenaTest, TheSavedIndexPicksTheArenaAndWrapsRound) {
    SetArena({"1.K"}, NoWaves());
    auto& levels = content.levels.LevelPrefabMap;
    for (const int coins : {1, 2}) levels.emplace_back(levels[0]).LevelPrefab.StartCurrencyValue = coins;
    Launch();
    // With three arenas, 5 wraps to index 2, 3 to index 0 and INT_MAX to index 1. A negative index
    // gives the first arena: -4 does not wrap to 2.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 2}, {3, kStartingCoins}, {-4, kStartingCoins}, {INT_MAX, 1}};
    for (const auto& [currentMap, coins] : cases) {
        PlayerRecord().CurrentMap = currentMap;
        OpenMatch();
        EXPECT_EQ(Coins(), coins) << currentMap;
    }
}

}  // namespace
