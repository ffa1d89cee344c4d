/*
 * Lays out the grid's tiles under one parent object and finds them, and the towers on them, by
 * cell. GenerateGrid stores the tiles column by column, and GetTileAt computes its index from that
 * order, so the two must change together.
 */
#include "game/battlefield/GridManagerV2.h"

#include "game/kit/Utilities.h"
#include "platform/visual/StaticBatch.h"

#include <fmt/core.h>

namespace Orvane::Helper::GridSystem {

void GridManagerV2::GenerateGrid() {
    tiles.clear();
    // This is the centre of tile (0, 0), chosen so that the grid is centred on the offset: 4 tiles
    // of scale 1 with no offset lie at -1.5, -0.5, 0.5 and 1.5.
    const Vec2 first = config.TileScale * (1.0f - Vec2{config.GridSize}) / 2.0f + config.TileOffset;
    for (int column = 0; column < config.GridSize.x; ++column) {
        for (int row = 0; row < config.GridSize.y; ++row) {
            const Vec2 place = first + config.TileScale * Vec2{column, row};
            SceneObject& tile = gridParent.AddChild(fmt::format("Tile ({}, {})", column, row));
            tile.SetPosition({place.x, 0, place.y});
            tile.SetLocalScale({config.TileScale.x, 1, config.TileScale.y});
            tiles.push_back(&config.TilePrefab(tile, {column, row}));
            tiles.back()->SetID(column, row);
        }
    }
}

bool GridManagerV2::IsCoordinateValid(Vec2i cell) const {
    return cell.x >= 0 && cell.x < config.GridSize.x && cell.y >= 0 && cell.y < config.GridSize.y;
}

GridManagerV2::GridTileV2* GridManagerV2::GetTileAt(Vec2i cell) const {
    // In a grid of 4 columns and 6 rows, cell (2, 3) is tile 2 * 6 + 3 = 15. A cell outside the
    // grid gives null, which GetTowerAt passes on.
    return IsCoordinateValid(cell) ? tiles.at(cell.x * config.GridSize.y + cell.y) : nullptr;
}

TowerBase* GridManagerV2::GetTowerAt(Vec2i cell) const {
    const GridTileV2* tile = GetTileAt(cell);
    return tile ? tile->ContainedTower() : nullptr;
}

Routine GridManagerV2::CombineMeshes() {
    constexpr int kFramesToSettle = 3;
    co_await Utilities::WaitForFrameEnds(kFramesToSettle);
    StaticBatch::Combine(gridParent);
}

}  // namespace Orvane::Helper::GridSystem
