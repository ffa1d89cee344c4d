/*
 * Assembles a match under the scene root for the arena that the player's record points to. The
 * small Build functions each add one part and return a reference to it, and later parts are wired
 * to earlier ones, so the order of the calls follows what each part needs. The spawner's
 * AllPathClear goes to both the paths and the placement, and the placement gets a way to have the
 * routes scanned again.
 */
#include "game/scenes/GameScene.h"

#include "game/battlefield/MapLoader.h"
#include "game/battlefield/TowerPlacement.h"
#include "game/kit/Layers.h"
#include "game/progression/BoostTracker.h"
#include "game/save/GameDataManager.h"
#include "game/scenes/field/CameraRig.h"
#include "game/scenes/field/Level.h"
#include "game/scenes/hud/BuildHud.h"
#include "game/scenes/units/UnitTemplates.h"
#include "game/units/enemies/EnemyManager.h"
#include "game/units/towers/TowerUpgradeTracker.h"
#include "game/waves/EnemySpawner.h"
#include "game/waves/ReplaySystem.h"
#include "platform/visual/GroundDecal.h"
#include "platform/visual/LineRenderer.h"

namespace Orvane::Valdrost {
namespace {

using Helper::ObjectPooling::ObjectPooler;
using Tessmoor::PathManager;

// Shared by the enemy manager and the tower placement, so that both work on the same layer.
constexpr LayerMask kTowerLayer = LayerMask::Of(Layers::kTower);

EnemySpawner& BuildSpawner(SceneObject& object, const Arena& arena, const BattlefieldConfig& config) {
    EnemySpawner::Settings settings{.wavesConfig = arena.waves, .cornerRadius = config.spawnScatter};
    // The locations keep the order of the map's gates, so a gate has the same index in both lists.
    for (const Vec2i gate : arena.map.gates) {
        settings.spawnLocationData.push_back({arena.map.PositionOf(gate), LookRotation(arena.map.GateFacing(gate))});
    }
    return object.Add<EnemySpawner>(std::move(settings));
}

PathManager& BuildPaths(SceneObject& object, const RouteConfig& routes, EnemySpawner& spawner) {
    // The settings below are evaluated before Add<PathManager> runs, and a braced list is
    // evaluated from first to last. The ground graph and then the preview graph are therefore on
    // the object before the manager is. Only the preview graph counts virtual blocks as obstacles,
    // so a trial block changes the previewed route and not the one of the ground troops.
    const auto addGraph = [&](std::string_view name, LayerMask obstacles) -> GridGraph& {
        return object.Add<GridGraph>(GridGraphSettings{std::string{name}, ArenaMap::kTileSize, obstacles});
    };
    // Holds the route settings by reference, so they have to be alive whenever a line is built.
    const auto buildPreview = [&routes](SceneObject& line) {
        line.Add<LineRenderer>(Stroke{.color = routes.previewColor, .glows = true});
    };
    return object.Add<PathManager>(PathManager::Settings{
        .groundTroopGraph = addGraph(kGroundGraph, LayerMask::Of(Layers::kBlockedTile)),
        .previewGraph = addGraph("PathTest", LayerMask::Of(Layers::kBlockedTile, Layers::kVirtualBlock)),
        .allPathClear = spawner.AllPathClear,
        .visualPathRenderer = {"Preview line", buildPreview},
        .verticalOffset = routes.previewHeight,
        .widthmultiplier = routes.previewWidth,
    });
}

TowerPlacementIndicator& BuildMarker(SceneObject& marker, const PlacementConfig& config) {
    constexpr float kHalfTile = ArenaMap::kTileSize / 2;
    // Above paving and special tiles, which stand a little proud of the rest.
    constexpr Vec3 kLift{0, 0.3f, 0};
    // The two looks are separate children, each with its own decals, so that the indicator can
    // handle either as a whole.
    SceneObject& valid = marker.AddChild("Valid", kLift);
    valid.Add<GroundDecal>(DecalShape::Glow, kHalfTile * 1.5f, config.validColor);
    valid.Add<GroundDecal>(DecalShape::Square, kHalfTile * 0.9f, config.validColor);
    valid.Add<GroundDecal>(DecalShape::Square, kHalfTile * 1.05f, kWhite);
    SceneObject& invalid = marker.AddChild("Invalid", kLift);
    invalid.Add<GroundDecal>(DecalShape::Cross, kHalfTile, config.invalidColor);
    return marker.Add<TowerPlacementIndicator>(valid, invalid);
}

TowerPlacement& BuildPlacement(SceneObject& object, const Content& content, const FramingKeeper& framing,
                               EnemySpawner& spawner, PathManager& paths) {
    using namespace Layers;
    // The children are made as the settings are evaluated, so "Towers" is added before "Marker",
    // and both before the component.
    return object.Add<TowerPlacement>(TowerPlacement::Settings{
        .config = content.battlefield,
        .framing = framing,
        .towerTemplateCollection = MakeTowerTemplates(content),
        .towerParent = object.AddChild("Towers"),
        .placementLayer = LayerMask::Of(kWalkableTile, kBlockedTile, kVirtualBlock, kPlacementBlocker),
        .towerLayer = kTowerLayer,
        .placementIndicator = BuildMarker(object.AddChild("Marker"), content.battlefield.placement),
        .allPathClear = spawner.AllPathClear,
        .rescanRoutes = Bind(paths, &PathManager::OnMapScan),
    });
}

}  // namespace

// Everything wakes, listens and starts in the order in which it is added here.
void BuildGameScene(SceneObject& root, const Content& content) {
    // Chosen once, while the scene is built: a win that raises CurrentMap during the match takes
    // effect when the scene is next built. A stored -2 gives index 0.
    const Arena& arena = content.levels.LevelAt(PlayerRecord().ArenaIndex()).LevelPrefab;
    Layers::PairUp();
    const FramingKeeper& framing = BuildCameraRig(root, arena.map, content.battlefield.camera);

    // Towers look these up as they wake.
    root.AddChild("Boosts").Add<BoostTracker>();
    root.AddChild("Upgrades").Add<TowerUpgradeTracker>(content.towers);
    auto& enemies = root.AddChild("Enemies").Add<Enemy::EnemyManager>(kTowerLayer);

    // The spawner has to exist before the paths and the placement, since both are handed its
    // AllPathClear. The placement comes after the paths because it binds their OnMapScan.
    EnemySpawner& spawner = BuildSpawner(root.AddChild("Spawner"), arena, content.battlefield);
    PathManager& paths = BuildPaths(root.AddChild("Paths"), content.battlefield.routes, spawner);
    TowerPlacement& placement = BuildPlacement(root.AddChild("Placement"), content, framing, spawner, paths);

    // The king is set as the enemies' target and put on the map's king tile before the pools of
    // units are added below.
    enemies.Target = root.Instantiate(KingTemplate(content));
    enemies.Target->SetPosition(arena.map.PositionOf(arena.map.king));

    // The level is made as the loader wakes, so its parts start after all of the scene's own.
    root.AddChild("Map loader").Add<MapLoader>(content.levels, [&](SceneObject& level, const Arena& chosen) {
        // Content and paths are captured by reference and have to be alive when the loader calls
        // this.
        BuildLevel(level, chosen, content, paths);
    });

    Hud hud = BuildHud(root, content, arena, framing);
    // Connected only here because the notice belongs to the HUD, which is built after the
    // placement.
    placement.dropRefused.Add(Bind(hud.refusedDrop, &RefusedDropNotice::Show));
    root.AddChild("Checkpoint").Add<ReplaySystem>(ReplaySystem::Settings{placement, hud.restartButton});
    // The unit pools join those that the HUD brought, so one pooler serves both. The next line
    // moves the list away, so hud.pools must not be used after it.
    std::ranges::move(MakeUnitPools(content), std::back_inserter(hud.pools));
    root.AddChild("Pools").Add<ObjectPooler>(std::move(hud.pools), false);
}

}  // namespace Orvane::Valdrost
