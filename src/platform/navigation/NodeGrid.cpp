/*
 * Answers whether two nodes are connected by flood-filling areas, and finds shortest walks by
 * searching outward from the goal. Both results are worked out on demand and stamped with the
 * grid's version, so a changed node makes them stale without touching them. Each search leaves a
 * signpost on every node it reaches, and a walk just follows these to the goal. Both kinds of
 * search borrow `open` and leave it empty.
 */
#include "platform/navigation/NodeGrid.h"

#include <limits>
#include <utility>

namespace {

/// Opposite directions are neighbours, and the straight ones come first.
constexpr std::array<Vec2i, 8> kSteps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};
constexpr int kStraightCount = 4;
// Differs from every real direction, so the first step of a walk adds the same turn to all and
// favours none.
constexpr int kNoDirection = -1;

// Whole numbers, so that walks of one length tie exactly.
constexpr int kStraightCost = 10000;
constexpr int kDiagonalCost = 14142;
constexpr int kUnreached = std::numeric_limits<int>::max();
constexpr std::uint16_t kNoWay = std::numeric_limits<std::uint16_t>::max();
constexpr int kNoArea = -1;

}  // namespace

// Searches start at version 0 and the grid at 1, so the first request for each goal runs a search.
NodeGrid::NodeGrid(Vec2i inSize) : size(inSize), walkable(size.x * size.y, true), searches(walkable.size()) {}

void NodeGrid::SetWalkable(GridNode node, bool value) {
    // Setting the value a node already has keeps the version, and with it all finished searches.
    if (!Contains(node) || IsWalkable(node) == value) return;
    walkable[IndexOf(node)] = value;
    ++version;
}

bool NodeGrid::CanStep(GridNode from, Vec2i step) const {
    // For a straight step the last two tests fall on the two nodes of the step itself; only a
    // diagonal brings in others.
    return IsWalkable(from + step) && IsWalkable({from.x + step.x, from.y}) && IsWalkable({from.x, from.y + step.y});
}

bool NodeGrid::AreConnected(GridNode a, GridNode b) const {
    if (!IsWalkable(a) || !IsWalkable(b)) return false;
    if (std::exchange(areasVersion, version) != version) FindAreas();
    return areas[IndexOf(a)] == areas[IndexOf(b)];
}

void NodeGrid::FindAreas() const {
    areas.assign(walkable.size(), kNoArea);
    const auto claim = [this](GridNode node, int area) {
        if (!IsWalkable(node) || areas[IndexOf(node)] != kNoArea) return;
        // Marked before it is pushed, so that a node enters the stack only once. The area's number
        // is the index of its first node.
        areas[IndexOf(node)] = area;
        open.emplace_back(0, IndexOf(node));
    };
    for (int seed = 0; seed < int(areas.size()); ++seed) {
        claim(NodeOf(seed), seed);
        while (!open.empty()) {
            const GridNode node = NodeOf(open.back().second);
            open.pop_back();
            // A diagonal step joins nothing that two straight ones do not.
            for (int direction = 0; direction < kStraightCount; ++direction) claim(node + kSteps[direction], seed);
        }
    }
}

int NodeGrid::Signpost::TurnsAfter(int arrivedIn, int leaveIn) const { return turns[leaveIn] + (leaveIn != arrivedIn); }

int NodeGrid::Signpost::BestDirection(int arrivedIn) const {
    int best = 0;
    for (int direction = 1; direction < kDirectionCount; ++direction) {
        if (TurnsAfter(arrivedIn, direction) < TurnsAfter(arrivedIn, best)) best = direction;
    }
    return best;
}

const std::vector<NodeGrid::Signpost>& NodeGrid::SignpostsTo(GridNode goal) const {
    auto& [searchedVersion, signposts] = searches[IndexOf(goal)];
    if (std::exchange(searchedVersion, version) == version) return signposts;

    // The goal keeps these zero turns, from which the others are counted; other nodes get `kNoWay`
    // in all directions when first reached.
    signposts.assign(walkable.size(), {kUnreached, {}});
    signposts[IndexOf(goal)].length = 0;
    open.emplace_back(0, IndexOf(goal));
    while (!open.empty()) {
        std::ranges::pop_heap(open, std::greater{});
        const auto [length, index] = open.back();
        open.pop_back();
        const Signpost& here = signposts[index];
        // A shorter way was found after this entry was pushed, and the node has been handled
        // already.
        if (length > here.length) continue;

        const GridNode node = NodeOf(index);
        const int fewestTurns = std::ranges::min(here.turns);
        for (int direction = 0; direction < kDirectionCount; ++direction) {
            if (!CanStep(node, kSteps[direction])) continue;
            const int neighbour = IndexOf(node + kSteps[direction]);
            const int viaHere = length + (direction < kStraightCount ? kStraightCost : kDiagonalCost);
            Signpost& there = signposts[neighbour];
            if (viaHere < there.length) {
                there.length = viaHere;
                there.turns.fill(kNoWay);
                open.emplace_back(viaHere, neighbour);
                std::ranges::push_heap(open, std::greater{});
            }
            const int back = direction ^ 1;
            // Leaving `there` by `back` either goes straight on through `here` or turns there
            // once. From {2, 1} to a goal at {0, 0}, the diagonal to {1, 0} and then the straight
            // step make one turn and a length of 24142. Equal lengths each fill in their own
            // direction.
            if (viaHere == there.length) there.turns[back] = std::min<int>(here.turns[back], fewestTurns + 1);
        }
    }
    return signposts;
}

float NodeGrid::WalkLength(GridNode from, GridNode to) const {
    return float(SignpostsTo(to)[IndexOf(from)].length) / kStraightCost;
}

void NodeGrid::Walk(GridNode from, GridNode to, std::vector<GridNode>& nodes) const {
    const std::vector<Signpost>& signposts = SignpostsTo(to);
    nodes.assign(1, from);
    // Each signpost leads to a node with a shorter length, so the loop ends at the goal, provided
    // that the two are connected.
    for (int direction = kNoDirection; nodes.back() != to;) {
        direction = signposts[IndexOf(nodes.back())].BestDirection(direction);
        nodes.push_back(nodes.back() + kSteps[direction]);
    }
}
