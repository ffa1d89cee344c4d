/*
 * Lays out small grids of walls from text and checks the paths found on them and the agents that
 * walk them. Lay builds the colliders and scans them into the graph, the graph answers path
 * questions, and agents follow either a given path or a destination while the host runs. A wall
 * that is added later is unknown to the graph until it is scanned again, and several tests depend
 * on that gap.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/PathAgent.h"
#include "platform/physics/Collider.h"
#include "support/SceneTest.h"

namespace {

constexpr int kWalls = 3;
constexpr float kSide = 5;

class NavigationTest : public SceneTest {
protected:
    /// '#' is a wall, and letters name places.
    void Lay(const std::vector<std::string>& rows) {
        // The walls of the last layout are switched off so that the scan below no longer meets
        // them.
        walls->SetActive(false);
        walls = &root.AddChild("Walls");
        // The first row sets the width, so no row may be shorter.
        graph.SetDimensions({rows[0].size(), rows.size()});
        for (GridNode node{0}; node.y < int(rows.size()); ++node.y) {
            for (node.x = 0; node.x < int(rows[0].size()); ++node.x) {
                const char sign = rows[node.y][node.x];
                // A sign that occurs more than once keeps its last place, and places from an
                // earlier layout stay in the map.
                at[sign] = graph.PositionOf(node);
                // T is a target that is itself a wall, so it has a place and blocks its node.
                if (sign == '#' || sign == 'T') Wall(at[sign]);
            }
        }
        // The scan reads colliders, so it has to come after the last wall.
        Service<Navigation>().ScanAll();
    }
    void Wall(Vec3 position) {
        SceneObject& wall = walls->AddChild("Wall", position);
        wall.SetLayer(kWalls);
        wall.Add<BoxCollider>(BoxSettings{.size = Vec3{kSide}});
    }
    PathAgent& Agent(Vec3 position, std::string graphName = "Ground") {
        auto& agent = root.AddChild("Agent", position).Add<PathAgent>(PathAgentSettings{std::move(graphName), 10});
        agent.targetReached.Add([this] { ++arrivals; });
        return agent;
    }
    /// Runs until the agent arrives, and gives the least room that it had on the way.
    float WalkToEnd(PathAgent& agent) {
        // The room starts at one cell, so the result is never more than 5; a result of 0 means
        // that the agent touched or entered a wall.
        float room = kSide;
        const auto hasArrived = [&] {
            for (const auto& wall : walls->Children()) {
                const Vec3 nearest = wall->Get<Collider>().WorldBounds().ClosestPoint(agent.Position());
                room = std::min(room, glm::distance(nearest, agent.Position()));
            }
            return agent.ReachedDestination();
        };
        EXPECT_TRUE(host.RunUntil(hasArrived, 30));
        return room;
    }

    GridGraph& graph = root.AddChild("Graph").Add<GridGraph>(GridGraphSettings{"Ground", kSide, LayerMask::Of(kWalls)});
    SceneObject* walls = &root.AddChild("Walls");
    std::map<char, Vec3> at;
    int arrivals = 0;
};

TEST_F(NavigationTest, FindsTheShortestWayWithTheFewestTurnsAndCutsNoCorner) {
    constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
    // Lengths are in cells, and 0 stands for no path. In the first case 7 columns and 3 rows take
    // 3 diagonal steps and 4 straight ones. In the second a diagonal would cut the wall's corner,
    // so the way is 2 long with one turn.
    const struct {
        std::vector<std::string> rows;
        float length;
        int turns;
    } cases[] = {
        {{"a.......", "........", "........", ".......b"}, 4 + 3 * kDiagonal, 1},
        {{"a#", ".b"}, 2, 1},
        {{"a#b", ".#.", "..."}, 6, 2},
        {{"a....", "..#..", ".....", "....b"}, 3 + 2 * kDiagonal, 2},
        {{"a#", "#b"}, 0, 0},
        {{"a.#.", ".#..", "#..b"}, 0, 0},
    };
    for (const auto& [rows, expectedLength, expectedTurns] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        Lay(rows);
        Path path;
        EXPECT_EQ(graph.FindPath(at['a'], at['b'], path), expectedLength > 0);
        EXPECT_EQ(graph.IsPathPossible(graph.NodeAt(at['a']), graph.NodeAt(at['b'])), expectedLength > 0);
        float length = 0;
        int turns = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            length += glm::distance(path[i - 1], path[i]) / kSide;
            // A turn is a change between two steps. The first step has none before it, which also
            // keeps the index i - 2 in range.
            turns += i > 1 && path[i] - path[i - 1] != path[i - 1] - path[i - 2];
        }
        EXPECT_NEAR(length, expectedLength, 0.001f);
        EXPECT_EQ(turns, expectedTurns);
    }
}

TEST_F(NavigationTest, KnowsOfAWallOnlyOnceItsNodeIsScanned) {
    Lay({"ac", "#b"});
    // The straight line passes the corner of the wall, and that is enough to block it.
    EXPECT_FALSE(graph.IsLineWalkable(at['a'], at['b']));
    // The wall stands, but the graph still answers from its last scan until the node is updated.
    Wall(at['c']);
    EXPECT_TRUE(graph.IsLineWalkable(at['a'], at['c']));
    graph.UpdateNodeAt(at['c']);
    EXPECT_FALSE(graph.IsLineWalkable(at['a'], at['c']));
    EXPECT_FALSE(graph.IsPathPossible({0, 0}, {1, 1}));
    // Both a and b are one cell from c, and the shift by 1 along z decides for b.
    EXPECT_EQ(graph.NearestWalkable(at['c'] + Vec3{0, 0, 1}), GridNode(1, 1));
}

TEST_F(NavigationTest, AnAgentEndsExactlyAtTheEndAtAnyFrameTimeAndSaysSoOnce) {
    for (const float frameTime : {0.1f, 1.0f / 60, 1.0f / 500}) {
        host.frameTime = frameTime;
        arrivals = 0;
        // An empty graph name gives an agent that follows its path without a grid.
        PathAgent& flyer = Agent({0, 0, 0}, "");
        flyer.maxSpeed = 40;
        // The repeated point makes a step of no length, which has no direction. The whole path is
        // 1 + 1 + 18 = 20 long, so 0.4 seconds at speed 40 cover 16 and leave 4.
        flyer.SetPath(Path{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 19}});
        host.RunSeconds(0.4f);
        EXPECT_NEAR(flyer.RemainingDistance(), 4, 0.01f);
        EXPECT_NEAR(flyer.Velocity().z, 40, 0.1f);
        host.RunSeconds(1);
        EXPECT_EQ(flyer.Position(), Vec3(1, 0, 19));
        EXPECT_EQ(flyer.Velocity(), Vec3(0));
        EXPECT_EQ(arrivals, 1);

        // Without this the second arrival would not be reported.
        flyer.RearmTargetReached();
        flyer.SetDestination({9, 5, 19});
        flyer.isStopped = true;
        // The stopped agent stays where it is and reports nothing, although it has a new
        // destination.
        host.RunSeconds(1);
        EXPECT_EQ(arrivals, 1);
        flyer.isStopped = false;
        host.RunSeconds(1);
        // The destination's height of 5 is ignored, and the agent stays on its own level.
        EXPECT_EQ(flyer.Position(), Vec3(9, 0, 19));
        EXPECT_EQ(arrivals, 2);
    }
}

TEST_F(NavigationTest, AWalkerKeepsClearOfWallsInEveryLane) {
    Lay({"a.......", "######..", "....#...", ".##...##", ".#######", "...#....", "#......b"});
    Path route;
    ASSERT_TRUE(graph.FindPath(at['a'], at['b'], route));
    // A cell reaches 2.5 from its middle, so the outer lanes of 3.375 can put points of the route
    // into a neighbouring wall.
    for (const float lane : {-3.375f, -1.125f, 0.0f, 2.25f, 3.375f}) {
        Path shifted = route;
        // The first and last points stay in place. The others move sideways, at right angles to
        // the line between their neighbours.
        for (std::size_t i = 1; i + 1 < route.size(); ++i) {
            shifted[i] += NormalizedOrZero(glm::cross(route[i + 1] - route[i - 1], kUp)) * lane;
        }
        PathAgent& walker = Agent(at['a']);
        walker.SetPath(shifted);
        EXPECT_GT(WalkToEnd(walker), 0.5f) << lane;
    }
}

TEST_F(NavigationTest, AWalkerGoesRoundWhatBlocksItsLineAndThroughOnlyWhenItMust) {
    Lay({"a#b", ".#.", ".c."});
    PathAgent& walker = Agent(at['a']);
    // The path leads straight through the wall, so the walker has to find the way round by c
    // itself.
    walker.SetPath(Path{at['a'], at['b']});
    EXPECT_GT(WalkToEnd(walker), 0.5f);

    // This closes the way round. With none left the walker goes through the wall, so its least
    // room is 0.
    Wall(at['c']);
    graph.Scan();
    walker.SetPath(Path{at['b'], at['a']});
    EXPECT_EQ(WalkToEnd(walker), 0);
}

TEST_F(NavigationTest, AChaserComesAsNearAsItCanAndKnowsWhenThatIsNotNear) {
    Lay({"a#.T.#x", ".#...##", "...c..."});
    PathAgent& chaser = Agent(at['a']);
    // Walls shut x in on every side, so it has no way in.
    chaser.SetDestination(at['x']);
    EXPECT_FALSE(chaser.IsDestinationReachable());

    chaser.SetDestination(at['T']);
    // T is a wall and cannot be entered, but it counts as reachable because the chaser can get
    // next to it.
    EXPECT_TRUE(chaser.IsDestinationReachable());
    host.RunSeconds(0.5f);
    // The way by c is blocked while the chaser is already walking, and it must still get there
    // without touching a wall.
    Wall(at['c']);
    graph.Scan();
    EXPECT_GT(WalkToEnd(chaser), 0.5f);
    // The path ends at the edge of the target's cell, 2.5 from its middle, plus the clearance that
    // an agent keeps.
    EXPECT_NEAR(glm::distance(chaser.PathEnd(), at['T']), kSide / 2 + PathAgentSettings{}.clearance, 0.02f);

    // A target that keeps moving is caught all the same.
    Vec3 target = at['a'];
    const auto isCaught = [&] {
        target.z += 0.01f;
        // The destination is set anew at each check, and that must not keep the chaser from making
        // headway.
        chaser.SetDestination(target);
        return glm::distance(chaser.Position(), target) < 0.1f;
    };
    EXPECT_TRUE(host.RunUntil(isCaught, 5));
}

}  // namespace
