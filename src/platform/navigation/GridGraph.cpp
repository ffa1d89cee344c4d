/*
 * Lays nodes over level ground, marks those where a physics probe finds an obstacle, and answers
 * questions about ways across them. A world position is first turned into a node, then the node
 * grid says what is walkable, connected and shortest. SetDimensions has to come before Scan, since
 * it replaces the nodes and fixes the corner from which positions are measured. A position outside
 * the grid becomes a node that counts as blocked.
 */
#include "platform/navigation/GridGraph.h"

#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

#include <cmath>
#include <limits>

namespace {

/// Parts of a node's side.
constexpr float kProbeRadius = 0.25f;
constexpr float kHair = 1e-3f;

constexpr float kFar = std::numeric_limits<float>::infinity();

/// The node from `first` to `last` with the lowest cost below `kFar`; the earliest of equals.
template <class Cost>
std::optional<GridNode> Cheapest(GridNode first, GridNode last, Cost costOf) {
    // Stays empty on a grid without nodes, where `last` is {-1, -1}, or when no cost is below
    // `kFar`.
    std::optional<GridNode> best;
    float bestCost = kFar;
    for (GridNode node = first; node.y <= last.y; ++node.y) {
        for (node.x = first.x; node.x <= last.x; ++node.x) {
            if (const float cost = costOf(node); cost < bestCost) {
                bestCost = cost;
                best = node;
            }
        }
    }
    return best;
}

}  // namespace

void GridGraph::OnWake() { Service<Navigation>().graphs.push_back(this); }

void GridGraph::OnDestroy() { std::erase(Service<Navigation>().graphs, this); }

void GridGraph::SetDimensions(Vec2i size) {
    nodes = NodeGrid{size};
    // Taken from where the object stands now. With nodes of side 2, a size of {4, 6} puts the
    // corner 4 units back along x and 6 along z.
    corner = Position() - Vec3{size.x, 0, size.y} * (NodeSize() / 2);
}

void GridGraph::Scan() {
    for (int row = 0; row < nodes.Size().y; ++row) {
        for (int column = 0; column < nodes.Size().x; ++column) ScanNode({column, row});
    }
}

void GridGraph::UpdateNodeAt(Vec3 position) { ScanNode(NodeAt(position)); }

void GridGraph::ScanNode(GridNode node) {
    nodes.SetWalkable(
        node, !Service<Physics>().IsAnyInSphere(PositionOf(node), NodeSize() * kProbeRadius, settings.obstacles));
}

Vec2 GridGraph::GridPoint(Vec3 position) const {
    return Vec2{position.x - corner.x, position.z - corner.z} / NodeSize();
}

GridNode GridGraph::NodeAt(Vec3 position) const {
    const Vec2 point = GridPoint(position);
    // A plain cast would turn -0.3 into 0, a node inside the grid, and would overflow on a huge
    // value. With 10 columns, -0.3 gives -1, 3.7 gives 3 and 25 gives 10.
    const auto along = [](float value, int count) { return value >= 0 ? int(std::min(value, float(count))) : -1; };
    return {along(point.x, nodes.Size().x), along(point.y, nodes.Size().y)};
}

Vec3 GridGraph::PositionOf(GridNode node) const {
    return corner + Vec3{float(node.x) + 0.5f, 0, float(node.y) + 0.5f} * NodeSize();
}

Vec3 GridGraph::ClosestPointOn(GridNode node, Vec3 position) const {
    // A hair inside, so that the point counts as on the node.
    const float half = NodeSize() * (0.5f - kHair);
    const Vec3 closest = Bounds{PositionOf(node), {half, 0, half}}.ClosestPoint(position);
    return {closest.x, position.y, closest.z};
}

std::optional<GridNode> GridGraph::NearestWalkable(Vec3 position) const {
    if (const GridNode node = NodeAt(position); nodes.IsWalkable(node)) return node;
    return Cheapest({0, 0}, nodes.Size() - 1, [&](GridNode node) {
        return nodes.IsWalkable(node) ? SquaredDistance(PositionOf(node), position) : kFar;
    });
}

std::optional<GridNode> GridGraph::StartNode(Vec3 from, GridNode goal) const {
    const GridNode under = NodeAt(from);
    if (nodes.IsWalkable(under)) return under;
    // Whoever has been built over steps out on the side that leads somewhere.
    const auto exit = Cheapest(under - 1, under + 1, [&](GridNode node) {
        // A blocked goal is connected to nothing, so no exit is found and the nearest walkable
        // node is used.
        return nodes.AreConnected(node, goal) ? SquaredDistance(PositionOf(node), from) : kFar;
    });
    return exit ? exit : NearestWalkable(from);
}

bool GridGraph::FindPath(Vec3 from, Vec3 to, Path& path) const {
    path.clear();
    const auto goal = NearestWalkable(to);
    const auto start = goal ? StartNode(from, *goal) : std::nullopt;
    if (!start || !nodes.AreConnected(*start, *goal)) return false;

    nodes.Walk(*start, *goal, walk);
    path.push_back(from);
    for (const GridNode node : walk) {
        // The nodes under the two ends are skipped, to spare a detour through their centres. An
        // end on a blocked node was given another node, whose centre stays in the path.
        if (node != NodeAt(from) && node != NodeAt(to)) path.push_back(PositionOf(node));
    }
    path.push_back(to);
    return true;
}

bool GridGraph::IsLineWalkable(Vec3 from, Vec3 to) const {
    GridNode node = NodeAt(from);
    const GridNode last = NodeAt(to);
    if (!nodes.IsWalkable(node) || !nodes.IsWalkable(last)) return false;

    const Vec2 start = GridPoint(from);
    const Vec2 line = GridPoint(to) - start;
    const Vec2i step = glm::sign(last - node);
    const auto nextBorder = [&](int axis) {
        // The share of the line at which it crosses the next border on this axis. An axis that is
        // already at its last index gives `kFar`, which avoids a division by zero and leaves the
        // move to the other axis.
        return node[axis] == last[axis] ? kFar : (float(node[axis] + (step[axis] > 0)) - start[axis]) / line[axis];
    };
    while (node != last) {
        // From {0.5, 0.5} to {2.5, 1.5} in grid points, the first borders lie at 0.25 and 0.5, so
        // the first move is along x.
        const float lead = nextBorder(0) - nextBorder(1);
        const GridNode across{node.x + step.x, node.y};
        const GridNode along{node.x, node.y + step.y};
        // Near a tie the line runs through a corner, and both nodes beside it must be free, as for
        // a diagonal step.
        if (std::abs(lead) < kHair && !(nodes.IsWalkable(across) && nodes.IsWalkable(along))) return false;
        node = lead < 0 ? across : along;
        if (!nodes.IsWalkable(node)) return false;
    }
    return true;
}

GridGraph::Approach GridGraph::ApproachTo(Vec3 from, Vec3 to) const {
    const GridNode goal = NodeAt(to);
    const auto start = StartNode(from, goal);
    if (!start) return {from, false};
    if (nodes.AreConnected(*start, goal)) return {to, true};

    // Walks are measured towards the start, so that one search serves all candidates.
    const auto costOf = [&](GridNode node) {
        if (!nodes.AreConnected(*start, node)) return kFar;
        // The walk only decides between nodes that are equally near.
        return glm::length(Vec2{node - goal}) + nodes.WalkLength(node, *start) * kHair;
    };
    const auto beside = Cheapest(goal - 1, goal + 1, costOf);
    // The start is connected to itself, so this wider search finds at least one node to
    // dereference.
    const GridNode nearest = beside ? *beside : *Cheapest({0, 0}, nodes.Size() - 1, costOf);
    return {ClosestPointOn(nearest, to), beside && !nodes.IsWalkable(goal)};
}

Vec3 GridGraph::KeepClear(Vec3 position, float clearance) const {
    const auto home = NearestWalkable(position);
    if (!home) return position;

    Vec3 point = ClosestPointOn(*home, position);
    const Vec3 offset = point - PositionOf(*home);
    // With a clearance below half a node, only the nearer side on each axis can be too close.
    const Vec2i side{offset.x < 0 ? -1 : 1, offset.z < 0 ? -1 : 1};
    const float half = NodeSize() / 2;
    for (const Vec2i step : {Vec2i{side.x, 0}, Vec2i{0, side.y}, side}) {
        if (nodes.IsWalkable(*home + step)) continue;
        const Vec3 away = Flat(point - Bounds{PositionOf(*home + step), Vec3{half}}.ClosestPoint(point));
        // The point lies a hair inside its node, so `away` has a direction even at the border.
        // With a clearance of 1.2 and a gap of 0.5, it moves by 0.7.
        if (const float gap = glm::length(away); gap < clearance) point += NormalizedOrZero(away) * (clearance - gap);
    }
    return point;
}
