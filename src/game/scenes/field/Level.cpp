/*
 * Turns an arena's map into a battlefield under one level object. The scenery and the grid of
 * tiles come first, because the walls and the first towers are given the finished grid. Each tile
 * reports its layer changes to the path manager. The level controller is added last, with the
 * gates, the king's position, the camera value and the starting currency.
 */
#include "game/scenes/field/Level.h"

#include "game/battlefield/CameraFraming.h"
#include "game/battlefield/PathHandler.h"
#include "game/battlefield/PathScroller.h"
#include "game/battlefield/PrePlacedTower.h"
#include "game/battlefield/SpecialTileHandler.h"
#include "game/battlefield/WallMaker.h"
#include "game/kit/Layers.h"
#include "game/scenes/world/BuildWorld.h"
#include "platform/visual/StretchedModel.h"

namespace Orvane::Valdrost {
namespace {

using Helper::GridSystem::GridConfig;
using Helper::GridSystem::GridManagerV2;
using namespace Tessmoor;

// Whether an enemy can walk on a tile is separate from whether a tower may stand there. Ground
// that is neither prop nor hole is walkable, but `BuildGrid` allows towers on `Ground::Free`
// alone.
ETileState StateOf(Ground ground) {
    if (ground == Ground::Prop) return ETileState::EPropBlocker;
    return ground == Ground::Hole ? ETileState::EUnWalkable : ETileState::EWalkable;
}

void BuildSpecialTile(SceneObject& tile, TileType type, const SpecialTileData& effects) {
    // Narrower than the tile by about an enemy's width, so that one walking past on the next tile stays out of it,
    // and tall enough for flyers.
    constexpr Vec3 kSize{0.66f, 12, 0.66f};
    // Raised by half its height: 12 / 2 puts the centre 6 above the tile, so the sensor reaches
    // from the tile's origin up to 12.
    SceneObject& sensor = tile.AddChild("Effect", kUp * kSize.y / 2.0f);
    sensor.SetLayer(Layers::kEnemySensor);
    auto& trigger = sensor.Add<BoxCollider>(BoxSettings{.size = kSize, .isTrigger = true});
    sensor.Add<SpecialTileHandler>(type, effects, trigger);
}

GridManagerV2& BuildGrid(SceneObject& parent, const ArenaMap& map, const SpecialTileData& effects, PathManager& paths) {
    const auto buildTile = [&](SceneObject& object, Vec2i coordinate) -> GridTileV2& {
        const MapCell cell = map.At(coordinate);
        auto& tile = object.Add<GridTileV2>(
            GridTileV2::Settings{.tileState = StateOf(cell.ground), .canPlaceTower = cell.ground == Ground::Free});
        tile.layerChanged.Add(Bind(paths, &PathManager::OnTileChanged));
        // Sunk by half a unit, so that a box one unit high has its top level with the tile's
        // origin.
        object.Add<BoxCollider>(BoxSettings{.centre = -kUp / 2.0f});
        if (cell.special != TileType::DEFAULT) BuildSpecialTile(object, cell.special, effects);
        return tile;
    };
    auto& grid = parent.Add<GridManagerV2>(
        GridConfig{.TilePrefab = buildTile, .GridSize = map.size, .TileScale = Vec2{ArenaMap::kTileSize}}, parent);
    // The tiles are made here through `buildTile`, so the grid must not be handed on before this
    // call.
    grid.GenerateGrid();
    return grid;
}

// The camera value comes from the same `FrameField` call, with the same extents and configuration,
// as the one that the camera rig uses, so the two agree.
LevelController::Settings LevelSettings(const Arena& arena, const CameraConfig& camera) {
    const ArenaMap& map = arena.map;
    LevelLoadedPayload layout{.MapSize = map.size, .PathCheckExclusionList = arena.exemptGates};
    // Every route ends at the king, so two gates give two pairs with the same second position.
    for (const Vec2i gate : map.gates) layout.PathStartEnd.push_back({map.PositionOf(gate), map.PositionOf(map.king)});
    return {.layout = std::move(layout),
            .CameraValue = FrameField(map.Extents(), camera).CameraValue,
            .StartCurrencyValue = arena.StartCurrencyValue};
}

PathHandler::Settings RibbonSettings(const ArenaMap& map, const RouteConfig& routes) {
    // Runs when a ribbon is made, which can be after this function has returned. It refers to
    // `routes`, which must therefore outlive the ribbons.
    const auto buildRibbon = [&routes](SceneObject& ribbon) {
        ribbon.Add<PathScroller>(ribbon.Add<ChevronRibbon>(routes.ribbon), routes.scrollSpeed);
    };
    // The small lift keeps the ribbons out of the plane of the ground. The start points below
    // follow the order of `map.gates`, as the routes in `LevelSettings` do, so an index means the
    // same gate in both.
    PathHandler::Settings settings{.pathPrefab = {"Ribbon", buildRibbon}, .pathOffset = kUp * 0.08f};
    // Each comes out from under its gate's arch.
    for (const Vec2i gate : map.gates) settings.startPoints.push_back(map.PositionOf(gate) - map.GateFacing(gate));
    return settings;
}

}  // namespace

void BuildLevel(SceneObject& level, const Arena& arena, const Content& content, PathManager& paths) {
    const BattlefieldConfig& config = content.battlefield;
    BuildWorld(level, arena, content);
    SceneObject& ground = level.AddChild("Ground");
    const GridManagerV2& grid = BuildGrid(ground, arena.map, config.specialTiles, paths);

    const auto buildWall = [&config](SceneObject& piece) { piece.Add<StretchedModel>(*config.wallPiece); };
    level.AddChild("Walls").Add<WallMaker>(
        WallMaker::Settings{.wallPrefab = {"Wall piece", buildWall}, .GridManager = grid});
    level.AddChild("Ribbons").Add<PathHandler>(RibbonSettings(arena.map, config.routes));
    level.Add<PrePlacedTower>(arena, content.towers, grid);
    level.Add<LevelController>(LevelSettings(arena, config.camera));
}

}  // namespace Orvane::Valdrost
