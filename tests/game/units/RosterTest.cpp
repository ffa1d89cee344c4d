/*
 * Plays the shipped towers and enemies against each other and checks that the content readers turn
 * down unusable data. The Roster tests start a match from a small map and waves written as JSON,
 * then run the host until a condition holds or the limit is reached. The UnitContent tests work on
 * the shipped content without a match, either counting what it uses or spoiling one value and
 * reading it again. The last test asks a handmade table for levels and types that it lacks.
 */
#include "game/catalog/EnemyReader.h"
#include "game/catalog/LevelBoostSO.h"
#include "game/catalog/TowerReader.h"
#include "support/MatchTest.h"

#include <nlohmann/json.hpp>

#include <set>

using namespace Orvane::Valdrost;
using testing::HasSubstr;

namespace {

/// The shipped towers and enemies with their own numbers, but a king who cannot fall.
class Roster : public MatchTest {
protected:
    Roster() {
        for (auto& tower : content.towers.towerStatCollections) {
            // Changes the content before any Play. With a million health the king outlasts the
            // attackers, so a test can wait for damage to him without the match being lost.
            if (tower.towerType == TowerType::King) tower.towerStatCollection[0].MaxHealth = 1e6f;
        }
    }

    const std::vector<std::string> rows{"..1..", ".....", ".....", ".....", ".....", ".....", "..K.."};
};

TEST_F(Roster, EveryEnemyComesToTheKingAndHurtsHimFromEveryLane) {
    for (const EnemyType type : EnumValues<EnemyType>()) {
        SCOPED_TRACE(NameOf(type));
        // The doubled braces are fmt's escape for single ones; the lone pair takes the enemy's
        // name.
        Play(rows, Waves({fmt::format(R"({{"enemy": "{}", "abreast": 4}})", NameOf(type))}));
        AwaitEnemy();
        const auto hasArrived = [](const auto& enemy) { return enemy->CurrentState() == Enemy::EnemyStates::ATTACK; };
        // The king's health alone would pass as soon as one of the four abreast hurts him.
        // Requiring ATTACK of all enemies makes the run wait for the slower lanes too.
        EXPECT_TRUE(host->RunUntil(
            [&] { return King().GetHealthPercentage() < 1 && std::ranges::all_of(Enemies(), hasArrived); }, 60));
    }
}

TEST_F(Roster, EveryArmedTowerHurtsAnEnemyAtEveryLevel) {
    for (const TowerStatCollection& entry : content.towers.towerStatCollections) {
        const TowerClass kind = entry.design.towerClass;
        // These three classes are left out because the test waits for damage to an enemy.
        if (kind == TowerClass::Wall || kind == TowerClass::King || kind == TowerClass::Heal) continue;
        for (int level = 0; level < std::ssize(entry.towerStatCollection); ++level) {
            // Starts a new match for each level, so neither towers nor wounds carry over. The
            // number of levels comes from the entry, so towers with more levels get more rounds.
            Play(rows, Waves({R"({"enemy": "GOLEM"})"}));
            Place(entry.towerType, {1, 3})->UpgradeTower(level);
            const auto& enemy = AwaitEnemy().CombatHandler();
            // Health is a fraction here: 1 is full, and the smallest hit ends the wait.
            EXPECT_TRUE(host->RunUntil([&] { return enemy.GetHealthPercentage() < 1; }, 30))
                << entry.DisplayName << level;
        }
    }
}

TEST_F(Roster, AllTowersTogetherWinAgainstAllEnemies) {
    std::vector<std::string> spawns;
    for (const EnemyType type : EnumValues<EnemyType>()) {
        // Puts every enemy type into one wave, two abreast, with damage scaled to a tenth so that
        // the towers live long enough to do their work.
        spawns.push_back(fmt::format(R"({{"enemy": "{}", "abreast": 2, "scale": {{"damage": 0.1}}}})", NameOf(type)));
    }
    Play({"..1..", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "..K.."},
         Waves({fmt::format("{}", fmt::join(spawns, ","))}, 5));
    int placed = 0;
    for (const TowerType type : content.towers.GetAllUpgradableTowerTypes()) {
        // Fills columns 1 and 3 alternately from row 0 up: the first four towers stand at (1,0),
        // (3,0), (1,1) and (3,1). The middle column, which holds both marks of the map, stays
        // free.
        Place(type, {placed % 2 == 0 ? 1 : 3, placed / 2})->UpgradeTower(2);
        ++placed;
    }
    // Victory is read from the player's record, where the current map has moved on to 1.
    EXPECT_TRUE(host->RunUntil([] { return PlayerRecord().CurrentMap == 1; }, 300));
}

TEST(UnitContent, UsesEveryClassAndUnlocksOneTowerWithEachArena) {
    const Content& content = ShippedContent();
    std::set<TowerClass> towerClasses;
    std::set<ShotClass> shotClasses;
    std::set<Enemy::UnitClass> unitClasses;
    for (const TowerStatCollection& tower : content.towers.towerStatCollections) {
        towerClasses.insert(tower.design.towerClass);
        // Towers without a shot are passed over; at() throws for a shot name that the content
        // lacks.
        if (!tower.design.shot.empty()) shotClasses.insert(content.shots.at(tower.design.shot).shotClass);
    }
    for (const auto& [type, enemy] : content.enemies.enemyDictionary) unitClasses.insert(enemy.Prefab.unitClass);
    // The sets hold distinct values, so equal sizes mean that no class is unused. A class added to
    // an enum fails here until some content uses it.
    EXPECT_EQ(towerClasses.size(), kEnumCount<TowerClass>);
    EXPECT_EQ(shotClasses.size(), kEnumCount<ShotClass>);
    EXPECT_EQ(unitClasses.size(), kEnumCount<Enemy::UnitClass>);
    // Arena 1 must offer 3 towers and arena 12 must offer 14, one more with each step.
    for (int arena = 1; arena <= 12; ++arena) EXPECT_EQ(std::ssize(content.towers.GetUnlockedTowers(arena)), arena + 2);
}

TEST(UnitContent, RefusesWhatCouldNotFight) {
    const struct {
        std::string file, place, value, problem;
    } cases[] = {
        {"towers.json", "/Archer/shot", R"("SLING")", "no such shot"},
        {"towers.json", "/Archer/shot", R"("BOLT")", "cannot fire"},
        {"towers.json", "/Archer/levels/0/interval", "0", "interval: must be from 0.05 to 60"},
        {"towers.json", "/Wall/levels", R"([{"health": 60, "sell": 5, "upgrade": 10}, {"health": 1, "sell": 9}])",
         "wall_2"},
        {"towers.json", "/Mage/sound", R"("BANG")", "no such sound"},
        {"enemies.json", "/SHIELD/range", "2", "to reach a tower"},
        {"enemies.json", "/ARCHER/shot", R"("ARROW")", "cannot fire"},
        {"enemies.json", "/SMALL/shield", "10", "shield"},
        // An empty value leaves the member out.
        {"towers.json", "/Archer/levels/1/damage", "", "towers.json: Archer.levels[1].damage: is missing"},
        {"towers.json", "/Trap/levels/0/damage", "", "Trap.levels[0].damage: is missing"},
        {"towers.json", "/Ballista/levels/0/count", "", "Ballista.levels[0].count: is missing"},
        {"towers.json", "/Archer/levels/0/upgrade", "", "Archer.levels[0].upgrade: is missing"},
        {"towers.json", "/Wall/levels/0/sell", "", "Wall.levels[0].sell: is missing"},
        {"towers.json", "/Cannon/cost", "", "Cannon.cost: is missing"},
        {"enemies.json", "/SMALL/damage", "", "enemies.json: SMALL.damage: is missing"},
        {"boosts.json", "/boosts/0/towers", "", "boosts.json: boosts[0].towers: is missing"},
    };
    const Content& content = ShippedContent();
    const ContentFolder folder{DataFiles::ContentDirectory()};
    for (const auto& [file, place, value, problem] : cases) {
        // Parses the text anew for each case, so one spoiled value never reaches the next. The
        // last argument lets the parser skip comments in the file.
        auto json = nlohmann::json::parse(folder.ReadText(file), nullptr, true, true);
        const nlohmann::json::json_pointer pointer{place};
        if (value.empty()) {
            // A JSON pointer cannot remove its own target, so the member is erased from its
            // parent: for "/Archer/levels/1/damage" that is "damage" in "/Archer/levels/1".
            json[pointer.parent_pointer()].erase(pointer.back());
        } else {
            // Indexing by pointer also creates a member that its object does not have yet.
            json[pointer] = nlohmann::json::parse(value);
        }
        // The casts to void drop the results, so that all branches return the same type. Whatever
        // is neither towers nor enemies is read as boosts.
        const auto read = [&](const ContentNode& root) {
            if (file == "towers.json") return void(ReadTowers(root, *content.assets, content.shots));
            if (file == "enemies.json") return void(ReadEnemies(root, *content.assets, content.shots));
            ReadBoosts(root, *content.assets);
        };
        // Keeps the real file name, since some of the expected messages begin with it.
        const ContentFile changed{file, json.dump()};
        EXPECT_THAT([&] { changed.Read(read); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem))) << place;
    }
}

TEST(TowerLevelData, AnswersForLevelsAndTypesThatItLacks) {
    LogCapture log;
    // Two entries share the type Archer, the first with one level and the second with two, so a
    // lookup may have to go past the first match.
    const TowerLevelData table{
        {{.towerType = TowerType::Archer, .towerStatCollection = {{.TowerCost = 10, .SellCost = 5}}},
         {.towerType = TowerType::Archer, .towerStatCollection = {{}, {.TowerCost = 20, .SellCost = 8}}}}};
    // The first entry has no index 1, so the answer is the second entry's 8. An index that neither
    // has, above or below, gives 0.
    EXPECT_EQ(table.GetSellingCost(TowerType::Archer, 1), 8);
    EXPECT_EQ(table.GetSellingCost(TowerType::Archer, 2), 0);
    EXPECT_EQ(table.GetSellingCost(TowerType::Archer, -1), 0);
    // The same number means another level here: cost 1 yields the 10 of the first entry's first
    // level, not the 20 at index 1.
    EXPECT_EQ(table.GetCostByType(TowerType::Archer, 1), 10);
    EXPECT_THAT(table.GetUnlockedTowers(99), testing::IsEmpty());
    EXPECT_EQ(table.GetMaxEngagementWeightByType(TowerType::Ice), -1);
    // Exactly one error is expected in the whole log, so the lookups above must have answered
    // without logging any.
    EXPECT_THAT(log.errors, testing::ElementsAre("Engagement weight not found for tower type: Ice"));
}

}  // namespace
