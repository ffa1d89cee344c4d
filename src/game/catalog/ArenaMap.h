#pragma once

#include "game/kit/TileType.h"
#include "platform/core/Math.h"

#include <vector>

class ContentNode;

namespace Orvane::Valdrost {

/// What a cell of the map is. Enemies walk on all but props and holes; towers stand only on free cells.
enum class Ground { Free, NoBuild, Prop, Hole, Gate, King };

struct MapCell {
    Ground ground = Ground::Free;
    /// A special tile is also `NoBuild`.
    TileType special = TileType::DEFAULT;

    bool IsWalkable() const { return ground != Ground::Prop && ground != Ground::Hole; }
};

/// An arena's cells, centred on the world's origin: columns along x, rows along z, row 0 nearest the player.
/// The tiles' tops are at y = 0.
struct ArenaMap {
    static constexpr float kTileSize = 5;

    /// Columns and rows.
    Vec2i size{0};
    /// Row by row.
    std::vector<MapCell> cells;
    /// By `SpawnLocations` value.
    std::vector<Vec2i> gates;
    Vec2i king{0};

    bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    /// A hole, outside the map.
    MapCell At(Vec2i cell) const { return Contains(cell) ? cells[cell.y * size.x + cell.x] : MapCell{Ground::Hole}; }
    Vec3 PositionOf(Vec2i cell) const;
    /// Half the field's width and depth.
    Vec3 Extents() const { return Vec3{size.x, 0, size.y} * (kTileSize / 2); }
    /// The way that a gate opens: along an axis, onto a walkable neighbour if it has one, away from the map's edge.
    Vec3 GateFacing(Vec2i gate) const;
};

/// Reads rows of characters, the farthest row first:
///
///     .  free        =  no building     #  prop       _  hole       K  the king
///     i  ice         h  health          m  magma      1 to 9, 0  the gates SP01 to SP10
ArenaMap ReadArenaMap(const ContentNode& rows);

}  // namespace Orvane::Valdrost
