#pragma once

#include "playtest/Routes.h"
#include "playtest/Threat.h"

namespace Playtest {

/// A tower that stands, or might.
struct Post {
    Vec2i cell{0};
    TowerType type = TowerType::None;
    int level = 0;
};

/// A player's picture of how hard each cell of the field is on each coming threat. Copy it to try a tower out.
class Defence {
public:
    Defence(const Content& inContent, const Arena& inArena, const std::vector<Threat>& inThreats);

    /// `stat` has the player's bonuses on it.
    void Add(const Post& post, const TowerStat& stat);
    /// How much is likely to reach the king by these routes. Only differences mean anything.
    float Risk(const Routes& routes) const;

private:
    /// About how many times over each of the threat's units would be killed.
    float Safety(std::size_t threat, const Routes& routes) const;
    /// The lives that each of the threat's units would lose on the way.
    float LivesTaken(std::size_t threat, const Route& route) const;
    std::size_t IndexOf(std::size_t threat, Vec2i cell) const;

    const Content& content;
    const Arena& arena;
    const std::vector<Threat>& threats;
    /// By threat, then by cell.
    std::vector<Toll> tolls;
};

}  // namespace Playtest
