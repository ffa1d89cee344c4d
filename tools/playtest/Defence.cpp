#include "playtest/Defence.h"

namespace Playtest {
namespace {

constexpr float kTile = ArenaMap::kTileSize;
/// A range touches an enemy's body this long before its centre.
constexpr float kBodyRadius = 1.2f;
/// A detour is worth something even before towers line it.
constexpr float kWorthOfDetours = 0.7f;
/// What a shooter is given to stand and be shot at.
constexpr float kSecondsAtTheKing = 3;

float Distance(Vec2i from, Vec2i to) { return glm::distance(Vec2{from}, Vec2{to}) * kTile; }

}  // namespace

Defence::Defence(const Content& inContent, const Arena& inArena, const std::vector<Threat>& inThreats)
    : content(inContent), arena(inArena), threats(inThreats), tolls(threats.size() * arena.map.cells.size()) {}

void Defence::Add(const Post& post, const TowerStat& stat) {
    const TowerDesign& design = content.towers.Find(post.type)->design;
    const float range = stat.radius + kBodyRadius;
    const int span = int(range / kTile + 0.5f);
    const Vec2i first = glm::max(post.cell - span, 0), last = glm::min(post.cell + span, arena.map.size - 1);
    for (std::size_t threat = 0; threat < threats.size(); ++threat) {
        const Toll toll = TollOn(threats[threat], design, stat, post.level, content.shots);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const float covered =
                    std::clamp((range - Distance(post.cell, {column, row})) / kTile + 0.5f, 0.0f, 1.0f);
                Toll& sum = tolls[IndexOf(threat, {column, row})];
                sum.harm += toll.harm * covered;
                sum.delay = std::max(sum.delay, std::lerp(1.0f, toll.delay, covered));
            }
        }
    }
}

float Defence::Risk(const Routes& routes) const {
    float risk = 0;
    for (std::size_t threat = 0; threat < threats.size(); ++threat) {
        const auto gate = std::size_t(threats[threat].entry.SpawnLocation);
        const Route& flight = routes.FlightFrom(gate);
        const Route& route = threats[threat].flies || routes.From(gate).empty() ? flight : routes.From(gate);
        const float detour = float(route.size()) / float(flight.size());
        const float safety = 0.5f + LivesTaken(threat, route) * std::pow(detour, kWorthOfDetours);
        risk += threats[threat].weight / (safety * safety);
    }
    return risk;
}

float Defence::LivesTaken(std::size_t threat, const Route& route) const {
    const Threat& unit = threats[threat];
    float lives = 0;
    for (std::size_t step = 0; step + 1 < route.size(); ++step) {
        const Toll& toll = tolls[IndexOf(threat, route[step])];
        if (Distance(route[step], arena.map.king) < unit.reach) return lives + toll.harm * kSecondsAtTheKing;
        lives += toll.harm * toll.delay * Distance(route[step], route[step + 1]) / unit.entry.Stats.MovementSpeed;
    }
    return lives;
}

std::size_t Defence::IndexOf(std::size_t threat, Vec2i cell) const {
    return threat * arena.map.cells.size() + std::size_t(cell.y * arena.map.size.x + cell.x);
}

}  // namespace Playtest
