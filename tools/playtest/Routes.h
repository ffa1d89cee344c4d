#pragma once

#include "game/catalog/LevelDataSO.h"

namespace Playtest {

/// The cells from a gate to the king.
using Route = std::vector<Vec2i>;

/// The ways that enemies would take if towers stood on some cells: a player's idea of them, for trying things out.
class Routes {
public:
    Routes(const Orvane::Valdrost::Arena& arena, const std::vector<Vec2i>& blocked);

    /// No gate is cut off that must not be.
    bool AreOpen() const { return areOpen; }
    /// Empty for a gate that is cut off.
    const Route& From(std::size_t gate) const { return routes[gate]; }
    /// The straight line of a flyer.
    const Route& FlightFrom(std::size_t gate) const { return flights[gate]; }
    /// Whether a walker's route runs over the cell, or so close past it that a tower there would turn it.
    bool Touch(Vec2i cell) const;

private:
    std::vector<Route> routes, flights;
    bool areOpen = true;
};

}  // namespace Playtest
