/*
 * Plays whole matches on a small field and checks the order of wave events, the result, the coins
 * and the saved checkpoint. The fixture alters the small enemy's stats before a match opens, and
 * each test then plays a wave plan and kills enemies or the king by hand. Listen turns events into
 * short strings in one shared trace, and Take empties it, so each comparison covers only what has
 * happened since the last one. Listening starts after Play, which keeps the events of the opening
 * out of the trace.
 */
#include "game/battlefield/TowerTrade.h"
#include "game/kit/GameplayPause.h"
#include "game/waves/EnemySpawner.h"
#include "game/waves/RandomSpawnPoint.h"
#include "game/waves/WaveCompleteEventData.h"
#include "platform/scene/Analytics.h"
#include "support/MatchTest.h"

namespace {

using namespace Orvane::Valdrost;
using Orva::SaveSystem::TowerTileData;
using Orva::SaveSystem::WaveData;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EventID;

// The rows run from the top down, so the first string is row 5 and the last is row 0. The gate 1
// is thus at {2, 5}, the prop # at {0, 1}, the tile = that takes no building at {4, 1}, and the
// king K at {2, 0}.
const std::vector<std::string> kField = {"..1..", ".....", ".....", ".....", "#...=", "..K.."};
const std::string kOneEnemy = R"({"enemy": "SMALL"})";

class WavesTest : public MatchTest {
protected:
    WavesTest() {
        // Each kill is worth 7 coins and 3 gems, and the sums in the tests below rest on these two
        // numbers.
        Small().LootTable = {{Enemy::LootType::COIN, 7}, {Enemy::LootType::GEMS, 3}};
        Small().MovementSpeed = 6;
    }
    // This body runs before the trace is destroyed, so a listener that is called while the match
    // quits still finds it alive.
    ~WavesTest() override { Quit(); }

    Enemy::EnemyCharacterStats& Small() { return content.enemies.enemyDictionary.at(EnemyType::SMALL).Stats; }
    static WaveData& Checkpoint() { return PlayerRecord().LastWaveData; }
    static int WaveIndex() { return EnemySpawner::Instance()->CurrentWaveIndex(); }

    /// Notes the waves' events from here on.
    void Listen() {
        const auto note = [this](EventID event, auto describe) {
            // The listener keeps its own copy of the describing function, because the parameter is
            // gone by the time an event comes.
            EventController::StartListening(event,
                                            [this, describe](EventPayload arg) { trace.push_back(describe(arg)); });
        };
        note(EVENT_WAVE_START, [](EventPayload arg) { return fmt::format("wave {}", arg.As<int>()); });
        note(EVENT_WAVE_SPAWN_START, [](EventPayload) { return "spawning"; });
        note(NEW_ENEMY_UNLOCKED, [](EventPayload) { return "new enemy"; });
        note(EVENT_SPAWN_LOCATION, [](EventPayload) { return "gate"; });
        note(EVENT_ENEMY_SPAWNED, [](EventPayload arg) {
            return fmt::format("lane {:g}", arg.As<BaseEnemyController>().DestinationOffseter);
        });
        note(EVENT_WAVE_COMPLETED,
             [](EventPayload arg) { return fmt::format("done {}", arg.As<WaveCompleteEventData>().WaveIndex); });
        note(EVENT_ALL_WAVES_COMPLETED, [](EventPayload) { return "all done"; });
        note(EVENT_GAME_OVER, [](EventPayload arg) { return arg.As<bool>() ? "won" : "lost"; });
    }
    // Hands over the notes and leaves the trace empty for the next comparison.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    void KillNextEnemy() { AwaitEnemy().CombatHandler().Die(); }
    static void FellKing() { King().TakeDamage(King().GetHealth()); }

    std::vector<std::string> trace;
};

TEST_F(WavesTest, AWaveEndsWithItsLastPlannedUnitAndTheLastWaveWins) {
    // The first wave sends two groups one after the other, and the second sends one group of two
    // side by side.
    Play(kField, Waves({R"({"enemy": "SMALL", "groups": 2})", R"({"enemy": "SMALL", "abreast": 2})"}, 2));
    Listen();
    KillNextEnemy();
    EXPECT_THAT(Take(), testing::IsSupersetOf({"spawning", "gate", "lane 0"}));
    KillNextEnemy();
    // The completed wave is counted from 0 and the starting wave from 1, so "done 0" is followed
    // by "wave 2".
    EXPECT_THAT(Take(), ElementsAre("lane 0", "done 0", "wave 2"));
    // These two make four kills in all, and at 3 gems each that gives the 12 in the save file
    // below.
    KillNextEnemy();
    KillNextEnemy();
    // Two abreast walk 2.25 apart around the middle of the lane, hence -1.125 and 1.125.
    EXPECT_THAT(Take(), ElementsAre("spawning", "gate", "lane -1.125", "lane 1.125", "done 1", "all done", "won"));

    // The winning kill's gems are on disk at once, and no checkpoint follows.
    EXPECT_THAT(Files::Read(SavePath()), testing::HasSubstr(R"("CurrentMap":1,"PrimaryCurrency":12,)"));
    host->RunSeconds(3);
    EXPECT_EQ(Checkpoint(), WaveData::GetDefault());
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(WavesTest, TowersWinAMatchThatIsLostWithoutThem) {
    // Three archer hits kill an enemy, and two blows of an enemy fell a king with the health of
    // level 0.
    Small().MaxHealth = content.towers.GetTowerStat(TowerType::Archer, 0).damage * 3;
    Small().AttackDamage = content.towers.GetTowerStat(TowerType::King, 0).MaxHealth / 2;
    for (const bool builds : {false, true}) {
        Play(kField, Waves({R"({"enemy": "SMALL", "groups": 3})", kOneEnemy}, 3));
        Listen();
        for (int column = 0; builds && column < 4; ++column) Place(TowerType::Archer, {column, 3});
        host->RunSeconds(40);
        // The flag serves as the expected count: exactly one win with towers and none without, and
        // the reverse for losses.
        EXPECT_EQ(std::ranges::count(trace, "won"), builds);
        EXPECT_EQ(std::ranges::count(trace, "lost"), !builds);
        Take();
    }
}

TEST_F(WavesTest, TheCountdownStopsForAPauseAndEndsForASkipThatComesDuringIt) {
    Play(kField, Waves({kOneEnemy, kOneEnemy}, 3));
    host->RunSeconds(0.5f);
    Listen();
    // The pause is held in the king's name and must be released in the same name below.
    GameplayPause::Hold(King());
    host->RunSeconds(5);
    EXPECT_THAT(Take(), IsEmpty());

    EventController::TriggerEvent(EVENT_WAVE_COUNTDOWN_SKIPPED);
    host->RunSeconds(1);
    // The skip ends the countdown during the pause, but no "lane" follows: the enemy itself waits
    // until the pause is released.
    EXPECT_THAT(Take(), ElementsAre("spawning", "gate"));
    GameplayPause::Release(King());

    // This skip comes while no countdown runs. It must not be kept for the next one, so 2.5
    // seconds after the kill the second wave has been announced but is not yet spawning.
    EventController::TriggerEvent(EVENT_WAVE_COUNTDOWN_SKIPPED);
    KillNextEnemy();
    host->RunSeconds(2.5f);
    EXPECT_EQ(trace.back(), "wave 2");
}

TEST_F(WavesTest, ANewEnemyIsAnnouncedOnceAndRemembered) {
    Play(kField, Waves({kOneEnemy + "," + kOneEnemy}, 2));
    // The record is cleared after the match has opened and before the first spawn, so the small
    // enemy counts as new again.
    PlayerRecord().UnlockedEnemies.clear();
    Listen();
    host->RunSeconds(2.5f);
    // The announcement may pause the game, and without this the second enemy would not come in the
    // time that follows.
    if (GameplayPause::IsPaused()) EventController::TriggerEvent(EVENT_GAMEPLAY_PAUSE_TOGGLE, false);
    host->RunSeconds(1);
    // Only the first of the two enemies is announced. The range needs at least five notes in the
    // trace.
    EXPECT_THAT(std::vector(trace.end() - 5, trace.end()),
                ElementsAre("new enemy", "gate", "lane 0", "gate", "lane 0"));
    EXPECT_THAT(Files::Read(SavePath()), testing::HasSubstr(R"("UnlockedEnemies":[0])"));
}

TEST_F(WavesTest, EveryStartIsReportedAndOfTheEndsOnlyAWin) {
    Play(kField);
    FellKing();
    // The extra second carries the match past the delay that follows its end.
    host->RunSeconds(content.project.GameOverDelay + 1);
    EXPECT_THAT(Service<Analytics>().FinishedScores(), testing::IsEmpty());

    OpenMatch();
    EventController::TriggerEvent(EventID::EVENT_GAME_OVER, true);
    host->RunSeconds(content.project.GameOverDelay + 1);
    // Both openings count as starts, while the lost match adds no finished score.
    EXPECT_EQ(Service<Analytics>().StartedLevels().size(), 2u);
    EXPECT_EQ(Service<Analytics>().FinishedScores().size(), 1u);
}

TEST_F(WavesTest, AMatchHasOneResultAndAFallenKingNoCheckpoint) {
    // Each case gives the number of waves, whether the king falls before the last kill, and the
    // events that must follow. With one wave the kill wins, and the king's later fall adds no
    // "lost"; with two waves the match is still open after the kill, so the same fall loses it.
    const struct {
        int waveCount;
        bool kingFallsFirst;
        std::vector<std::string> events;
    } cases[] = {
        {1, true, {"lost"}},
        {2, true, {"lost"}},
        {1, false, {"done 0", "all done", "won"}},
        {2, false, {"done 0", "wave 2", "lost"}},
    };
    for (const auto& [waveCount, kingFallsFirst, events] : cases) {
        Play(kField, Waves(std::vector(waveCount, kOneEnemy), 2));
        AwaitEnemy();
        Listen();
        if (kingFallsFirst) FellKing();
        KillNextEnemy();
        if (!kingFallsFirst) FellKing();
        host->RunSeconds(1);
        EXPECT_EQ(Take(), events);
        // In the last case a wave was completed, but the king fell before another frame ran, so
        // even there no checkpoint may remain.
        EXPECT_FALSE(Checkpoint().HasCheckpoint());
    }
}

TEST_F(WavesTest, RestartingTheWaveGivesBackTheCheckpointAndRestartingTheLevelStartsAfresh) {
    Play(kField, Waves({kOneEnemy, kOneEnemy}, 3) + R"(, "towers": [{"type": "Wall", "column": 0, "row": 0}])");
    TowerTrade::Sell(*Tile({0, 0}).ContainedTower(), content.towers, 0);
    TowerTrade::Upgrade(*Place(TowerType::Archer, {4, 0}), content.towers);
    King().TakeDamage(1);
    const float health = King().GetHealth();
    // The coins are set after the trades, so the checkpoint's 57 is simply 50 and the 7 of the one
    // kill.
    SetCoins(50);
    KillNextEnemy();
    host->RunSeconds(0.3f);
    // The last enemy's coins count, whether or not they have landed.
    EXPECT_EQ(Checkpoint(), (WaveData{0, {{{4, 0}, TowerType::Archer, 1}}, 57, health}));

    // The coins, the second archer and the king's new wound all come after the checkpoint, and
    // restarting the wave must undo them.
    SetCoins(kStartingCoins);
    Place(TowerType::Archer, {1, 2});
    King().TakeDamage(1);
    Reload(EVENT_RESTART_GAME_REQUEST, false);
    // The checkpoint names the last completed wave, 0, so play resumes with wave 1.
    EXPECT_EQ(WaveIndex(), 1);
    EXPECT_EQ(Coins(), 57);
    EXPECT_EQ(King().GetHealth(), health);
    // This must hold before the next line, which looks into the tower of that tile.
    ASSERT_EQ(The<TowerPlacement>().OccupiedTilesMap().size(), 1u);
    EXPECT_EQ(Tile({4, 0}).ContainedTower()->CurrentLevel(), 1);

    Reload(EVENT_RESTART_GAME_REQUEST, true);
    EXPECT_EQ(WaveIndex(), 0);
    EXPECT_EQ(Coins(), kStartingCoins);
    EXPECT_EQ(King().GetHealth(), King().GetMaxHealth());
    // The wall that the map places is back although it was sold, and the archer that was built is
    // gone.
    EXPECT_TRUE(Tile({0, 0}).ContainedTower() && !Tile({4, 0}).ContainedTower());
}

TEST_F(WavesTest, TheCheckpointCountsABagThatIsStillFlyingAndNothingLandsAfterTheEnd) {
    Small().CanDropBag = true;
    Play(kField, Waves({kOneEnemy, kOneEnemy}, 2));
    SetCoins(50);
    KillNextEnemy();
    host->RunSeconds(0.3f);
    // The bag has not landed, so the player still has 50 while the checkpoint already counts 57.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Checkpoint().CurrentPlayerCurrency, 57);

    KillNextEnemy();
    host->RunSeconds(3);
    // The 57 are 50 and the first bag; the second bag, dropped by the winning kill, would have
    // made it 64.
    EXPECT_EQ(Coins(), 57);
}

TEST_F(WavesTest, ARandomSpawnPointLiesOnItsRectangleOrNearOneOfItsPoints) {
    Launch();
    // The rectangle measures 10 by 20 around the origin, so its edges lie 5 and 10 away from the
    // middle.
    const RandomSpawnPoint picker{.spawnPoints = {{50, 0, 0}}, .cornerRadius = 2, .configData = {10, 20}};
    for (int draw = 0; draw < 20; ++draw) {
        const Vec3 onEdge = glm::abs(picker.GetSpawnLocation({.IsSpawnLocationRandom = true}));
        // On an edge one of the two ratios is exactly 1 and the other is no greater: {5, 0, 3}
        // gives 1 and 0.3.
        EXPECT_FLOAT_EQ(std::max(onEdge.x / 5, onEdge.z / 10), 1);
        EXPECT_LE(glm::distance(picker.GetSpawnLocation({}), picker.spawnPoints[0]), 2);
    }
}

TEST_F(WavesTest, AHostileCheckpointKeepsOnlyWhatAPlayerCouldHaveBuilt) {
    Play(kField, Waves({kOneEnemy, kOneEnemy, kOneEnemy}, 9) + R"(, "loopWavesFrom": 1)");
    const auto archer = [](Vec2i cell, int level = 0) { return TowerTileData{cell, TowerType::Archer, level}; };
    Checkpoint() = {.LastWaveIndex = INT_MAX, .CurrentPlayerCurrency = -5, .KingTowerHealth = 1e30f};
    auto& stored = Checkpoint().PlacedTower;
    // Both tiles can be built on, so these two towers stay and only their levels are brought into
    // range, to the highest and to 0.
    stored = {archer({1, 5}, INT_MAX), archer({3, 5}, INT_MIN)};
    // The same tile again, the last way out of the gate, the gate, the king, a prop, no building, and nowhere.
    for (const Vec2i cell : {Vec2i{1, 5}, {2, 4}, {2, 5}, {2, 0}, {0, 1}, {4, 1}, {-1, 0}, {INT_MAX, INT_MAX}}) {
        stored.push_back(archer(cell));
    }
    // Tile {0, 3} is free, so the type alone is the reason to drop these entries.
    for (const TowerType type : {TowerType::None, TowerType::King, TowerType::All, TowerType{99}, TowerType{-1}}) {
        stored.push_back({{0, 3}, type});
    }
    OpenMatch();
    // Of the 15 stored entries, 2 with a bad level, 8 with a bad cell and 5 with a bad type, only
    // the first two are left.
    ASSERT_EQ(The<TowerPlacement>().OccupiedTilesMap().size(), 2u);
    EXPECT_EQ(Tile({1, 5}).ContainedTower()->CurrentLevel(), content.towers.GetTowerStatsCount(TowerType::Archer) - 1);
    EXPECT_EQ(Tile({3, 5}).ContainedTower()->CurrentLevel(), 0);
    EXPECT_EQ(WaveIndex(), 1);
    // The -5 coins become 0 and the king's huge health is cut to his maximum.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(King().GetHealth(), King().GetMaxHealth());

    // A negative wave index means that there is no checkpoint at all, so the match starts with the
    // usual coins and an empty field.
    Checkpoint().LastWaveIndex = INT_MIN;
    OpenMatch();
    EXPECT_EQ(WaveIndex(), 0);
    EXPECT_EQ(Coins(), kStartingCoins);
    EXPECT_THAT(The<TowerPlacement>().OccupiedTilesMap(), IsEmpty());
}

}  // namespace
