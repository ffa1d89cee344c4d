/*
 * Places, sells, upgrades and fells towers in a played match, and checks what that does to coins,
 * routes, wall pieces, the marker and the notices. A drag is PickUp, then HoldOver or a finger
 * move, then LetGo, which returns the new tower, or null when the drop is refused. Place does it
 * in one call, with the same kind of result. Most checks compare the state after a release with
 * what was seen during the drag or before it.
 */
#include "game/battlefield/PathManager.h"
#include "game/battlefield/TowerTrade.h"
#include "game/kit/GameplayPause.h"
#include "game/kit/Layers.h"
#include "game/units/towers/TowerDebugViewer.h"
#include "platform/core/Device.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/visual/ChevronRibbon.h"
#include "platform/visual/LineRenderer.h"
#include "platform/visual/StretchedModel.h"
#include "support/MatchTest.h"

namespace {

using namespace Orvane::Valdrost;
using Tessmoor::PathManager;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PlacementTest : public MatchTest {
protected:
    // Rows run from far to near, so cell {0, 0} is the left end of the last string. Here the gate
    // is at {2, 5} and the king at {2, 0}.
    void PlayOpenField() { Play({"..1..", ".....", ".....", ".....", ".....", "..K.."}); }
    bool Sell(TowerBase& tower) { return TowerTrade::Sell(tower, content.towers, 0.1f); }
    int PriceOf(TowerType type) const { return content.towers.GetCostByType(type, 0); }
    static auto& Marker() { return The<TowerPlacementIndicator>(); }
    static bool ShowsRange(const TowerBase& tower) {
        return tower.Object().FindInChildren<TowerDebugViewer>()->IsShown();
    }
    static LineRenderer& Preview() { return *The<PathManager>().Object().FindInChildren<LineRenderer>(); }

    // The taken cells in the form that Arena's IsFree and AreRoutesOpen accept. The king's cell is
    // not among them, so the list is empty until a tower is placed.
    static std::vector<PreplacedTowerData> Standing() {
        std::vector<PreplacedTowerData> towers;
        for (const auto& entry : The<TowerPlacement>().OccupiedTilesMap()) towers.push_back({entry.tile->GridID()});
        return towers;
    }

    /// Each piece as the sum of its two cells, which tells the pieces of these tests apart.
    std::vector<Vec2i> WallPieces() {
        // Lets a frame pass first, so that the pieces match the latest change to the towers.
        host->RunFrames();
        std::vector<Vec2i> pieces;
        for (const StretchedModel* piece : Service<World>().FindAllActive<StretchedModel>()) {
            // Taking off the position of cell {0, 0} twice, once for each end, leaves the sum of
            // the cells: a piece from {0, 2} to {1, 2} becomes {1, 4}. Rounding removes the float
            // error.
            const Vec3 sum = piece->ControlPoints()[0] + piece->ControlPoints()[1] - 2.0f * Tile({0, 0}).Position();
            pieces.emplace_back(glm::round(Vec2{sum.x, sum.z} / ArenaMap::kTileSize));
        }
        return pieces;
    }
};

TEST_F(PlacementTest, ADragShowsRangesAndTheRouteToComeAndTheReleasePaysForTheTower) {
    PlayOpenField();
    const TowerBase* first = Place(TowerType::Archer, {0, 0});
    ASSERT_TRUE(first);
    // A copy, because the route itself changes once the second tower stands.
    const Path straight = The<PathManager>().Routes()[0];
    EXPECT_FALSE(ShowsRange(*first) || Preview().IsRunning());

    PickUp(TowerType::Archer);
    // Held here first and then moved on, so that the layer check below can tell whether a tile
    // that was left becomes walkable again.
    HoldOver({2, 2});
    HoldOver({2, 3});
    EXPECT_TRUE(Marker().ShowsValid() && ShowsRange(*first) && Preview().IsRunning());
    EXPECT_EQ(Tile({2, 2}).Object().Layer(), Layers::kWalkableTile);
    // While the tower is only held, the real route stays as it was; the new one shows in the
    // preview alone.
    EXPECT_EQ(The<PathManager>().Routes()[0], straight);
    // Copied during the drag, to compare with the preview's points after the release, when it no
    // longer runs.
    const Path promised = Preview().points;

    const TowerBase* second = LetGo();
    ASSERT_TRUE(second);
    EXPECT_EQ(Tile({2, 3}).ContainedTower(), second);
    EXPECT_EQ(second->Position(), Tile({2, 3}).Position());
    EXPECT_EQ(Coins(), kStartingCoins - 2 * PriceOf(TowerType::Archer));
    EXPECT_NE(The<PathManager>().Routes()[0], straight);
    EXPECT_EQ(Preview().points, promised);
    EXPECT_FALSE(Marker().ShowsValid() || ShowsRange(*first) || ShowsRange(*second) || Preview().IsRunning());
}

TEST_F(PlacementTest, TheMarkerAgreesWithTheReleaseAndNoSequenceCutsARoute) {
    // Gates 1 and 2 must keep a route to the king, while gate 3 is exempt and may be walled in.
    Play({"1..#2", ".....", ".#.i.", "3....", "..=._", "..K.."}, NoWaves() + R"(, "exemptGates": [3])");
    const Arena& arena = content.levels.LevelAt(0).LevelPrefab;
    // A fixed seed, so that a failing turn comes up again in the next run.
    Random random{7};
    int cutsRefused = 0;
    for (int turn = 0; turn < 300; ++turn) {
        const Vec2i cell{random.Below(5), random.Below(6)};
        // A standing tower goes two times in three. In the third case the turn tries to build on
        // the taken cell, which must be refused.
        if (TowerBase* standing = Tile(cell).ContainedTower(); standing && random.Below(3) > 0) {
            random.Below(2) == 0 ? standing->Fall() : void(Sell(*standing));
            ASSERT_TRUE(Tile(cell).IsAvailable());
        } else {
            std::vector<PreplacedTowerData> after = Standing();
            // The verdict is worked out from the level's arena and the taken cells alone, apart
            // from the marker and the release that are compared with it.
            const bool isFree = arena.IsFree(cell, after);
            after.push_back({cell});
            const bool isAllowed = isFree && arena.AreRoutesOpen(after);
            // Counts only free cells that are refused for the sake of a route, not cells that are
            // taken.
            cutsRefused += isFree && !isAllowed;

            PickUp(TowerType::Archer);
            // Starts over some other cell, so that a verdict left over from there would show up as
            // a mismatch.
            HoldOver({random.Below(5), random.Below(6)});
            HoldOver(cell);
            ASSERT_EQ(Marker().ShowsValid(), isAllowed) << "turn " << turn;
            ASSERT_EQ(Marker().ShowsInvalid(), !isAllowed);
            ASSERT_EQ(LetGo() != nullptr, isAllowed) << "turn " << turn;
        }
        for (const Path& route : The<PathManager>().Routes().first(2)) {
            // A gate that is walled in has a route of two points, straight to the king, so more
            // than two means a real way.
            ASSERT_GT(route.size(), 2u);
            for (const auto& tower : Standing()) ASSERT_EQ(std::ranges::count(route, Tile(tower.cell).Position()), 0);
        }
    }
    // Without enough refusals the random turns would have proved little about cut routes.
    EXPECT_GT(cutsRefused, 10);
}

TEST_F(PlacementTest, AnExemptGateMayBeWalledInAndIsReroutedWhenTheWallFalls) {
    Play({"1#2", ".#.", "...", ".K."}, NoWaves() + R"(, "exemptGates": [2])");
    // This would close gate 1, which is not exempt. The same wall on the other side closes only
    // gate 2 and is allowed.
    EXPECT_FALSE(Place(TowerType::Wall, {0, 2}));
    TowerBase* wall = Place(TowerType::Wall, {2, 2});
    ASSERT_TRUE(wall);
    // With no way left, the route is just the gate and the king, and no ribbon is drawn for it.
    EXPECT_EQ(The<PathManager>().Routes()[1], (Path{Tile({2, 3}).Position(), Tile({1, 0}).Position()}));
    EXPECT_EQ(Service<World>().FindAllActive<ChevronRibbon>().size(), 1u);

    wall->Fall();
    host->RunFrames();
    EXPECT_EQ(The<PathManager>().Routes()[1].size(), 4u);
    EXPECT_EQ(Service<World>().FindAllActive<ChevronRibbon>().size(), 2u);
}

TEST_F(PlacementTest, EnemiesInEveryLaneKeepOutOfTowersAsTheMazeChanges) {
    auto& stats = content.enemies.enemyDictionary.at(EnemyType::SMALL).Stats;
    // Enemies that do no damage cannot end the match before the last of them is through.
    stats.AttackDamage = 0;
    stats.MovementSpeed = 6;
    Play({"1....", ".....", ".....", ".....", ".....", ".....", "K...."},
         Waves({R"({"enemy": "SMALL", "groups": 3, "abreast": 4})"}, 4));
    // Two staggered walls: the way goes round the right end of the first, back between them and
    // round the left end of the second.
    for (const Vec2i cell : {Vec2i{0, 5}, {1, 5}, {2, 4}, {3, 4}, {4, 2}, {3, 2}, {2, 2}, {1, 1}}) {
        ASSERT_TRUE(Place(TowerType::Wall, cell));
    }
    // Needed because areThrough is also true before the first enemy has come, and the runs below
    // would end at once.
    AwaitEnemy();

    float room = ArenaMap::kTileSize;
    const auto areThrough = [&] {
        for (const auto& enemy : Enemies()) {
            for (const auto& entry : The<TowerPlacement>().OccupiedTilesMap()) {
                // The greater of the x and z offsets, less half a tile, is the distance to the
                // edge of the tower's square, and is negative inside it. An enemy 0.8 tiles off in
                // x and 0.2 in z has 0.3 tiles of room.
                const Vec3 offset = glm::abs(enemy->Position() - entry.tile->Position());
                room = std::min(room, std::max(offset.x, offset.z) - ArenaMap::kTileSize / 2);
            }
        }
        return Enemies().empty();
    };
    // Brings the enemies partway into the maze. The result does not matter here; what counts is
    // that room is measured on the way.
    host->RunUntil(areThrough, 3);
    // The way moves to the far side of the wall that they are walking along.
    Sell(*Tile({0, 5}).ContainedTower());
    // With {0, 5} gone the left end of the first wall is open, and this wall shuts the way round
    // its right end, so enemies on the move must turn back.
    ASSERT_TRUE(Place(TowerType::Wall, {4, 3}));
    EXPECT_TRUE(host->RunUntil(areThrough, 40));
    EXPECT_GT(room, 0.3f);
}

TEST_F(PlacementTest, ADragThatComesToNothingCostsNothingAndLeavesNothing) {
    PlayOpenField();
    const auto holdAt = [this](Vec2 point) {
        host->Move(finger = point);
        host->RunSeconds(0.1f);
    };
    // Four ways to spoil a drag that was over a good tile: the finger goes to either end of the
    // screen, the coins fall one short, or a pause begins.
    const std::function<void()> mishaps[] = {
        [&] {
            holdAt({270, 955});
        },
        [&] {
            holdAt({270, 20});
        },
        [&] { SetCoins(PriceOf(TowerType::Archer) - 1); },
        [&] {
            GameplayPause::Hold(King());
            host->RunFrames(2);
            // The pause takes the tower out of the hand at once, before the finger lets go.
            EXPECT_FALSE(The<TowerPlacement>().SelectedTower());
            GameplayPause::Release(King());
        },
    };
    // Zoomed in, so that there are tiles behind the bar.
    host->Pinch({270, 500}, 200, 240);
    for (const auto& mishap : mishaps) {
        // Undoes the mishap that leaves too few coins, which would otherwise spoil the next round.
        SetCoins(kStartingCoins);
        PickUp(TowerType::Archer);
        HoldOver({1, 2});
        ASSERT_TRUE(Marker().ShowsValid());
        mishap();
        // Read after the mishap, since one of them sets the coins itself; only the release must
        // leave them alone.
        const int coins = Coins();
        EXPECT_FALSE(LetGo());
        EXPECT_EQ(Coins(), coins);
        EXPECT_THAT(Standing(), IsEmpty());
        EXPECT_EQ(Tile({1, 2}).Object().Layer(), Layers::kWalkableTile);
        EXPECT_FALSE(Marker().ShowsValid() || Marker().ShowsInvalid() || Preview().IsRunning());
    }
}

TEST_F(PlacementTest, OnATallScreenADropOnTheBarBuysNothingFromBehindIt) {
    std::vector<std::string> rows(15, std::string(11, '.'));
    rows.front()[5] = '1';
    rows.back()[5] = 'K';
    Play(rows);
    Service<Device>().screenSize = {540, 1260};
    host->RunFrames(2);
    // Zoomed in, so that there are tiles behind the bar.
    host->Pinch({270, 630}, 50, 500);
    const float barTop = Service<ui::Screen>().Find("BottomBar")->ScreenBox().Max().y;
    // 30 pixels below the bar's upper edge, so the point is on the bar.
    const float aim = barTop - 30;
    const auto behind = Camera::Main()->ScreenPointToRay({150, aim}).HitLevelPlane();
    const Vec3 extents = content.levels.LevelAt(0).LevelPrefab.map.Extents();
    // Makes sure that the field really goes on behind that point. Otherwise the drop would be
    // refused for want of a tile, and the bar would not be tested.
    ASSERT_TRUE(behind && std::abs(behind->x) < extents.x && std::abs(behind->z) < extents.z) << "no tile behind";

    PickUp(TowerType::Archer);
    HoldOver({5, 7});
    ASSERT_TRUE(Marker().ShowsValid());
    // The tower is held at DragOffset from the finger. Taking that off puts the tower, not the
    // finger, at the aimed point.
    host->Move(finger = Vec2{150, aim} - The<TowerPlacement>().DragOffset());
    host->RunSeconds(0.1f);
    const int coins = Coins();
    EXPECT_FALSE(LetGo());
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(Standing(), IsEmpty());
}

TEST_F(PlacementTest, ARefusedDropSaysWhyAboveItsTileForLongEnoughToBeRead) {
    // The only way from the gate to the king runs through (1, 2).
    Play({"#1#", "#.#", "#.#", "...", "...", ".K."});
    Place(TowerType::Archer, {0, 1});
    const HudData::RefusedDrop& texts = content.hud.refusedDrop;
    // Each case breaks one rule only. {2, 1}, for one, is free and off the only way, so nothing
    // but the price can refuse it.
    const struct {
        Vec2i cell;
        int coins;
        PlacementRefusal why;
    } cases[] = {
        {{0, 1}, kStartingCoins, PlacementRefusal::TileTaken},
        {{1, 2}, kStartingCoins, PlacementRefusal::ClosesRoute},
        {{2, 1}, PriceOf(TowerType::Archer) - 1, PlacementRefusal::TooDear},
    };
    // Looked up again at each use, because the notice comes and goes.
    const auto notice = [] { return Service<ui::Screen>().Find("RefusedDrop"); };
    for (const auto& [cell, coins, why] : cases) {
        SetCoins(coins);
        PickUp(TowerType::Archer);
        HoldOver(cell);
        EXPECT_FALSE(LetGo());
        ASSERT_TRUE(notice());
        // The texts are indexed by the enum's value, so their order must follow that of
        // PlacementRefusal.
        EXPECT_EQ(notice()->Object().FindChild("Reason")->Get<ui::Label>().Text(), texts.reasons.at(int(why)));
        const ui::Box view = Service<ui::Screen>().Find("View")->ScreenBox();
        EXPECT_TRUE(view.Contains(notice()->ScreenBox().Min()) && view.Contains(notice()->ScreenBox().Max()));
        EXPECT_GT(notice()->ScreenCentre().y, OnScreen(Tile(cell).Position()).y) << "above the tile, not over it";
        // Half a second before its time is up the notice still shows; 0.6 seconds later, 0.1 past
        // the end, it must be gone.
        host->RunSeconds(texts.seconds - 0.5f);
        EXPECT_TRUE(notice());
        host->RunSeconds(0.6f);
        EXPECT_FALSE(notice());
    }

    PickUp(TowerType::Archer);
    host->Move(finger = {270, 955});
    host->RunSeconds(0.1f);
    EXPECT_FALSE(LetGo());
    EXPECT_FALSE(notice()) << "a tower taken back to the bar is only put back";
}

TEST_F(PlacementTest, ATowerReplacesAWallButAWallDoesNot) {
    PlayOpenField();
    Place(TowerType::Archer, {0, 2});
    // A handle rather than a pointer, so that it can be asked below whether the wall is gone.
    const Handle<TowerBase> wall = Place(TowerType::Wall, {1, 2});
    EXPECT_FALSE(Place(TowerType::Wall, {1, 2}));
    const TowerBase* archer = Place(TowerType::Archer, {1, 2});
    ASSERT_TRUE(archer);
    EXPECT_FALSE(wall);
    EXPECT_EQ(Tile({1, 2}).ContainedTower(), archer);
    EXPECT_EQ(Standing().size(), 2u);
    // The archer takes over the wall's place in the join with {0, 2}: one piece, and none left
    // over from the wall.
    EXPECT_THAT(WallPieces(), UnorderedElementsAre(Vec2i{1, 4}));
    // Only a wall gives way; a tower that has replaced one cannot be replaced in turn.
    EXPECT_FALSE(Place(TowerType::Cannon, {1, 2}));
}

TEST_F(PlacementTest, WallsJoinSidesAndOnlyTheCornersThatNoTowerCloses) {
    PlayOpenField();
    Place(TowerType::Archer, {0, 0});
    TowerBase* across = Place(TowerType::Wall, {1, 1});
    // The two cells touch only at a corner, and one slanting piece joins them.
    EXPECT_THAT(WallPieces(), UnorderedElementsAre(Vec2i{1, 1}));

    TowerBase* corner = Place(TowerType::Archer, {1, 0});
    // The new tower fills the corner between them. It joins each of them by a side, {0, 0} + {1,
    // 0} and {1, 0} + {1, 1}, and the slanting piece goes until it is sold.
    EXPECT_THAT(WallPieces(), UnorderedElementsAre(Vec2i{1, 0}, Vec2i{2, 1}));
    Sell(*corner);
    EXPECT_THAT(WallPieces(), UnorderedElementsAre(Vec2i{1, 1}));
    across->Fall();
    EXPECT_THAT(WallPieces(), IsEmpty());
    // The tower that stays must also forget the join, not just lose the piece that was drawn.
    EXPECT_THAT(Tile({0, 0}).ContainedTower()->GetWallData(), IsEmpty());
}

TEST_F(PlacementTest, ATapOpensATowerOnceButNeverTheKingOrOneThatIsSold) {
    PlayOpenField();
    TowerBase& archer = *Place(TowerType::Archer, {0, 4});
    int openings = 0;
    EventController::StartListening(EventID::EVENT_OPEN_TOWER_INTERACTION, [&](EventPayload) { ++openings; });

    // Aims one unit above the tower's foot, at its body rather than at the tile.
    host->Tap(OnScreen(archer.Position() + kUp));
    EXPECT_TRUE(ShowsRange(archer));
    host->Tap(OnScreen(King().Position() + kUp));
    EXPECT_FALSE(ShowsRange(archer));
    Sell(archer);
    host->Tap(OnScreen(archer.Position() + kUp));
    // Only the first tap counts: the king's closes the range without opening anything, and the
    // last finds no tower.
    EXPECT_EQ(openings, 1);
}

TEST_F(PlacementTest, CoinsMoveOnlyWithASaleOrAnUpgradeThatHappens) {
    PlayOpenField();
    TowerBase& archer = *Place(TowerType::Archer, {0, 4});
    const int price = content.towers.GetUpgradeCost(TowerType::Archer, 0);
    // One coin short must fail, and the exact price must succeed and leave 0.
    SetCoins(price - 1);
    EXPECT_FALSE(TowerTrade::Upgrade(archer, content.towers));
    SetCoins(price);
    EXPECT_TRUE(TowerTrade::Upgrade(archer, content.towers));
    EXPECT_EQ(Coins(), 0);

    SetCoins(kStartingCoins);
    while (TowerTrade::Upgrade(archer, content.towers)) ASSERT_GT(Coins(), kStartingCoins / 2);
    // Levels count from 0, so the last one is the number of stats less 1.
    EXPECT_EQ(archer.CurrentLevel(), content.towers.GetTowerStatsCount(TowerType::Archer) - 1);

    SetCoins(0);
    EXPECT_TRUE(Sell(archer));
    // Neither a tower already sold nor the king's own can be sold.
    EXPECT_FALSE(Sell(archer) || Sell(King().Tower()));
    // The coins began at 0, so this shows that the price of the level reached was paid exactly
    // once.
    EXPECT_EQ(Coins(), content.towers.GetSellingCost(TowerType::Archer, archer.CurrentLevel()));
}

}  // namespace
