/*
 * Works out where enemies would walk and fly on a map with some cells blocked. One search spreads
 * from the king and notes each reached cell's next step towards him, and the route of each gate
 * then just follows those notes. Flights ignore the blocked cells. Routes and flights share the
 * order of the map's gates, so one index fits both.
 */
#include "playtest/Routes.h"

#include <limits>
#include <queue>

using namespace Orvane::Valdrost;

namespace Playtest {
namespace {

constexpr Vec2i kSteps[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// Whole numbers stand for 1 and the square root of 2, times 100, so lengths add up exactly: one
// straight and one diagonal step make 241.
constexpr int kStraight = 100, kDiagonal = 141;

/// For each cell, row by row, the next one on its shortest way to the king.
std::vector<std::optional<Vec2i>> WaysToKing(const ArenaMap& map, const std::vector<Vec2i>& blocked) {
    const auto indexOf = [&](Vec2i cell) { return cell.y * map.size.x + cell.x; };
    std::vector<char> walkable;
    for (const MapCell& cell : map.cells) walkable.push_back(cell.IsWalkable());
    // The index is not checked, so blocked cells must lie on the map.
    for (const Vec2i cell : blocked) walkable[indexOf(cell)] = false;
    const auto isOpen = [&](Vec2i cell) { return map.Contains(cell) && walkable[indexOf(cell)]; };

    std::vector<std::optional<Vec2i>> next(map.cells.size());
    std::vector<int> distance(map.cells.size(), std::numeric_limits<int>::max());
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> frontier;
    frontier.emplace(distance[indexOf(map.king)] = 0, indexOf(map.king));
    while (!frontier.empty()) {
        const auto [soFar, index] = frontier.top();
        frontier.pop();
        // A cell is queued again whenever a shorter way to it turns up; the older, longer entry is
        // skipped here.
        if (soFar > distance[index]) continue;
        const Vec2i cell{index % map.size.x, index / map.size.x};
        for (const Vec2i step : kSteps) {
            const Vec2i to = cell + step;
            // A diagonal step needs both cells at its corner open, so walkers do not squeeze
            // between two towers. For a straight step the two extra checks fall on the cell itself
            // and on its target.
            if (!isOpen(to) || !isOpen({to.x, cell.y}) || !isOpen({cell.x, to.y})) continue;
            const int length = soFar + (step.x != 0 && step.y != 0 ? kDiagonal : kStraight);
            // Among equally short ways the first one found stays, so the order of kSteps decides
            // which is taken.
            if (length >= distance[indexOf(to)]) continue;
            next[indexOf(to)] = cell;
            frontier.emplace(distance[indexOf(to)] = length, indexOf(to));
        }
    }
    return next;
}

// Takes as many steps as the longer side of the way, so no two neighbouring points lie more than
// one cell apart. From {0, 0} to {4, 2} there are four, and the second lands on {2, 1}. The gate
// and the king must differ, as the step count divides.
Route Flight(Vec2i gate, Vec2i king) {
    const int steps = std::max(std::abs(king.x - gate.x), std::abs(king.y - gate.y));
    Route route;
    for (int step = 0; step <= steps; ++step) {
        route.emplace_back(glm::round(glm::mix(Vec2{gate}, Vec2{king}, float(step) / float(steps))));
    }
    return route;
}

}  // namespace

Routes::Routes(const Arena& arena, const std::vector<Vec2i>& blocked) {
    const auto next = WaysToKing(arena.map, blocked);
    for (const Vec2i gate : arena.map.gates) {
        // The number of routes so far is the index of this gate, so it must be read before the
        // route is added.
        const bool isExempt = std::ranges::count(arena.exemptGates, SpawnLocations(routes.size())) > 0;
        flights.push_back(Flight(gate, arena.map.king));
        Route& route = routes.emplace_back();
        // The king has no next cell, which ends a complete route. A gate that is cut off has none
        // either, so its route stops at the gate itself and is emptied below.
        for (std::optional cell = gate; cell; cell = next[cell->y * arena.map.size.x + cell->x]) route.push_back(*cell);
        if (route.back() == arena.map.king) continue;
        route.clear();
        areOpen &= isExempt;
    }
}

// Looks at each pair of neighbouring route cells. A step from {2, 2} to {3, 3} touches {3, 3}, {2,
// 3} and {3, 2}, since a tower on either corner would forbid the diagonal.
bool Routes::Touch(Vec2i cell) const {
    const auto isCorner = [cell](Vec2i from, Vec2i to) {
        return cell == to || cell == Vec2i{from.x, to.y} || cell == Vec2i{to.x, from.y};
    };
    return std::ranges::any_of(
        routes, [&](const Route& route) { return std::ranges::adjacent_find(route, isCorner) != route.end(); });
}

}  // namespace Playtest
