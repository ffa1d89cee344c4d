/*
 * Estimates how badly an arena's threats would fare against a set of towers. A table holds one
 * toll for each pair of threat and cell: the constructor fills it from the special tiles, and each
 * added tower lays its harm and delay over the cells in its range. The risk comes from walking
 * each threat's route through that table. Content, arena and threats are held by reference and
 * must outlive the object and its copies.
 */
#include "playtest/Defence.h"

#include <cmath>

namespace Playtest {
namespace {

constexpr float kTile = ArenaMap::kTileSize;
/// A range touches an enemy's body this long before its centre.
constexpr float kBodyRadius = 1.2f;
/// A detour is worth something even before towers line it.
constexpr float kWorthOfDetours = 0.7f;
/// How long a unit may be left to stand and strike the king, or a tower.
constexpr float kSecondsAtTheKing = 3, kSecondsOfASiege = 10;

float Distance(Vec2i from, Vec2i to) { return glm::distance(Vec2{from}, Vec2{to}) * kTile; }

// Harm is counted in lives per second: a value of 20 over 4 seconds, against 100 health, is 0.05.
// Ice gives a delay instead, where a value of 0.5 doubles the time on the tile. Healing is
// negative harm, and applies to shielded units too.
Toll TollOfTile(TileType tile, const SpecialTileData& data, const Threat& threat) {
    if (tile == TileType::DEFAULT) return {};
    const float value = data.GetComponentEffectValue(tile);
    if (tile == TileType::ICE) return {.delay = 1 / value};
    const float livesPerSecond = value / data.GetComponentEffectDuration(tile) / threat.entry.Stats.MaxHealth;
    if (tile == TileType::HEALTH) return {.harm = -livesPerSecond};
    return {.harm = threat.entry.Stats.IsShielded ? 0 : livesPerSecond};
}

}  // namespace

Defence::Defence(const Content& inContent, const Arena& inArena, const std::vector<Threat>& inThreats)
    : content(inContent), arena(inArena), threats(inThreats), tolls(threats.size() * arena.map.cells.size()) {
    // Undoes IndexOf: with 40 cells, index 85 is threat 2 at cell 5. Flying threats take nothing
    // from tiles.
    for (std::size_t index = 0; index < tolls.size(); ++index) {
        const Threat& threat = threats[index / arena.map.cells.size()];
        const TileType tile = arena.map.cells[index % arena.map.cells.size()].special;
        if (!threat.flies) tolls[index] = TollOfTile(tile, content.battlefield.specialTiles, threat);
    }
}

void Defence::Add(const Post& post, const TowerStat& stat) {
    const TowerDesign& design = content.towers.Find(post.type)->design;
    const float range = stat.radius + kBodyRadius;
    // Rounding reaches each cell with any cover. At a range of 2.3 tiles, a cell 2 tiles away is
    // covered by 0.8 and one 3 tiles away not at all, so a span of 2 is enough.
    const int span = int(std::lround(range / kTile));
    // Kept within the map, as a column beyond the edge would index a cell of another row.
    const Vec2i first = glm::max(post.cell - span, 0), last = glm::min(post.cell + span, arena.map.size - 1);
    for (std::size_t threat = 0; threat < threats.size(); ++threat) {
        const Toll toll = TollOn(threats[threat], design, stat, post.level, content.shots);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const float covered =
                    std::clamp((range - Distance(post.cell, {column, row})) / kTile + 0.5f, 0.0f, 1.0f);
                Toll& sum = tolls[IndexOf(threat, {column, row})];
                // Harm from several towers adds up, but only the strongest delay counts. Half
                // cover of a delay of 2 gives 1.5.
                sum.harm += toll.harm * covered;
                sum.delay = std::max(sum.delay, std::lerp(1.0f, toll.delay, covered));
            }
        }
    }
}

float Defence::Risk(const Routes& routes) const {
    float risk = 0;
    for (std::size_t threat = 0; threat < threats.size(); ++threat) {
        // Healing tiles can make safety negative, so it is held at zero, and the half keeps the
        // divisor above zero. A safety of 0 counts the weight 4 times and one of 1.5 a quarter, so
        // the weakest spots dominate.
        const float safety = 0.5f + std::max(Safety(threat, routes), 0.0f);
        risk += threats[threat].weight / (safety * safety);
    }
    return risk;
}

float Defence::Safety(std::size_t threat, const Routes& routes) const {
    const Threat& unit = threats[threat];
    if (unit.standsOn) return tolls[IndexOf(threat, *unit.standsOn)].harm * kSecondsOfASiege;
    const auto gate = std::size_t(unit.entry.SpawnLocation);
    const Route& flight = routes.FlightFrom(gate);
    // A walker with no way over the ground is judged by the flight route.
    const Route& route = unit.flies || routes.From(gate).empty() ? flight : routes.From(gate);
    // A route of 20 cells where the flight takes 10 multiplies the lives by 2 to the power 0.7,
    // about 1.6.
    return LivesTaken(threat, route) * std::pow(float(route.size()) / float(flight.size()), kWorthOfDetours);
}

float Defence::LivesTaken(std::size_t threat, const Route& route) const {
    const Threat& unit = threats[threat];
    float lives = 0;
    for (std::size_t step = 0; step + 1 < route.size(); ++step) {
        const Toll& toll = tolls[IndexOf(threat, route[step])];
        // The unit stops at the first cell within reach of the king, so later cells cost it
        // nothing.
        if (Distance(route[step], arena.map.king) < unit.reach) return lives + toll.harm * kSecondsAtTheKing;
        // Harm times the seconds spent: 0.2 lives per second, a delay of 2 and 4 units at speed 2
        // take 0.8 lives.
        lives += toll.harm * toll.delay * Distance(route[step], route[step + 1]) / unit.entry.Stats.MovementSpeed;
    }
    return lives;
}

std::size_t Defence::IndexOf(std::size_t threat, Vec2i cell) const {
    return threat * arena.map.cells.size() + std::size_t(cell.y * arena.map.size.x + cell.x);
}

}  // namespace Playtest
