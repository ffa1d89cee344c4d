#pragma once

#include "game/battlefield/GridTileV2.h"

#include <functional>
#include <span>

namespace Orvane::Helper::GridSystem {

struct GridConfig {
    /// Makes a fresh object, one unit across, into the tile of a cell.
    std::function<Tessmoor::GridTileV2&(SceneObject& object, Vec2i cell)> TilePrefab;
    /// Columns and rows.
    Vec2i GridSize{0};
    /// Along x and z.
    Vec2 TileScale{1};
    Vec2 TileOffset{0};
};

/// The tiles of the level, by column and row.
class GridManagerV2 final : public Component {
public:
    using GridTileV2 = Tessmoor::GridTileV2;

    /// Whatever stands still under `inGridParent` is merged into one model once the level is up.
    GridManagerV2(GridConfig inConfig, SceneObject& inGridParent)
        : config(std::move(inConfig)), gridParent(inGridParent) {}

    static GridManagerV2* Instance() { return instance.Get(); }

    /// Lays out the tiles, centred on the world's origin.
    void GenerateGrid();

    const GridConfig& Config() const { return config; }
    int GridScale() const { return int(config.TileScale.x); }
    /// Column by column.
    std::span<GridTileV2* const> Tiles() const { return tiles; }
    bool IsCoordinateValid(Vec2i cell) const;
    /// Null outside the grid.
    GridTileV2* GetTileAt(Vec2i cell) const;
    GridTileV2* GetTileAt(int x, int y) const { return GetTileAt({x, y}); }
    TowerBase* GetTowerAt(Vec2i cell) const;

    /// Truncates toward zero.
    static Vec2i ConvertToV2I(Vec2 position) { return position; }

private:
    void OnWake() override { instance = this; }
    void OnStart() override { StartRoutine(CombineMeshes()); }

    Routine CombineMeshes();

    static inline Handle<GridManagerV2> instance;

    GridConfig config;
    SceneObject& gridParent;
    std::vector<GridTileV2*> tiles;
};

}  // namespace Orvane::Helper::GridSystem
