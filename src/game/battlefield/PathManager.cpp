/*
 * Finds a route for each spawn point on either of two graphs and passes the results on. A tower
 * placed or sold leads to a scan of the enemies' graph, after which the routes are stored and
 * announced. A quick scan reads the preview graph instead, writes the shared `allPathClear` and
 * redraws the lines, but leaves the stored routes untouched. The level must be loaded before any
 * of this, since that sizes the lists which `DrawPath` indexes by spawn point.
 */
#include "game/battlefield/PathManager.h"

#include "game/units/enemies/BaseEnemyController.h"
#include "platform/navigation/Navigation.h"
#include "platform/visual/LineRenderer.h"

namespace Tessmoor {

using Orvane::Valdrost::SpawnLocations;
using Orvane::Valdrost::Enemy::BaseEnemyController;

void PathManager::OnWake() {
    using enum EventID;
    EventController::StartListening(EVENT_LEVEL_PREFAB_LOADED, Bind(*this, &PathManager::OnLevelLoaded));
    EventController::StartListening(EVENT_TOWER_PLACED, Bind(*this, &PathManager::OnMapScan));
    EventController::StartListening(EVENT_QUICK_MAP_SCAN, Bind(*this, &PathManager::QOnMapScan));
    EventController::StartListening(EVENT_ENEMY_SPAWNED, Bind(*this, &PathManager::OnUnitSpawn));
    EventController::StartListening(EVENT_TOWER_SOLD, Bind(*this, &PathManager::OnMapScan));
    EventController::StartListening(EVENT_TOGGLE_PATH_VISUALS, Bind(*this, &PathManager::TogglePathVisual));
}

void PathManager::OnLevelLoaded(EventPayload arg) {
    level = arg.As<LevelLoadedPayload>();
    unitSetPath.resize(level.PathStartEnd.size());
    // Lines are only ever added, so a later announcement reuses those that exist.
    while (visualPathRenderers.size() < unitSetPath.size()) {
        auto& line = Object().Instantiate(settings.visualPathRenderer).Get<LineRenderer>();
        line.stroke.width = settings.widthmultiplier;
        visualPathRenderers.push_back(&line);
    }

    Navigation& navigation = Service<Navigation>();
    // The sizes go in before the scan, and the scan comes before `DrawPath`, which searches the
    // scanned nodes.
    for (GridGraph* graph : navigation.Graphs()) graph->SetDimensions(level.MapSize);
    navigation.ScanAll();
    DrawPath(true);
    TogglePathVisual(false);
}

void PathManager::OnMapScan() {
    settings.groundTroopGraph.Scan();
    DrawPath(true);
}

void PathManager::QOnMapScan() {
    CheckPathToDestination();
    DrawPath(false);
}

void PathManager::OnUnitSpawn(EventPayload arg) const {
    auto& enemy = arg.As<BaseEnemyController>();
    // `at` throws for a spawn location that the level has no route for.
    enemy.SetPath(unitSetPath.at(std::size_t(enemy.SpawnLocation())));
}

void PathManager::TogglePathVisual(EventPayload arg) const {
    for (LineRenderer* line : visualPathRenderers) line->SetEnabled(arg.As<bool>());
}

void PathManager::CheckPathToDestination() const {
    // Starts out true and is cleared by any checked route that is cut, so a level whose spawn
    // points are all excluded counts as clear.
    settings.allPathClear = true;
    for (std::size_t i = 0; i < level.PathStartEnd.size(); ++i) {
        if (std::ranges::count(level.PathCheckExclusionList, static_cast<SpawnLocations>(i)) > 0) continue;
        const auto start = GetNearestWithin(level.PathStartEnd[i].StartPoint, settings.gridTileSize_half);
        const auto end = GetNearestWithin(level.PathStartEnd[i].EndPoint, settings.gridTileSize_half);
        if (!start || !end || !settings.previewGraph.IsPathPossible(*start, *end)) settings.allPathClear = false;
    }
}

// The nearest walkable node may lie far away when the spot itself is blocked, and the radius turns
// that into no node. With a radius of 2.5, a node 2.5 away passes and one 5 away does not.
std::optional<GridNode> PathManager::GetNearestWithin(Vec3 position, float radius) const {
    const auto node = settings.previewGraph.NearestWalkable(position);
    return node && glm::distance(settings.previewGraph.PositionOf(*node), position) <= radius ? node : std::nullopt;
}

void PathManager::DrawPath(bool saveToPath) {
    const GridGraph& graph = saveToPath ? settings.groundTroopGraph : settings.previewGraph;
    std::vector<Path> paths(unitSetPath.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto [start, end] = level.PathStartEnd[i];
        const bool isFound = graph.FindPath(start, end, paths[i]);
        // The straight fallback goes into the stored route alone. The lines and the ribbons get
        // the search result as it came.
        if (saveToPath) unitSetPath[i] = isFound ? paths[i] : Path{start, end};

        // `line` refers to the renderer's own points, so raising them below does not lift the
        // route that enemies walk.
        Path& line = visualPathRenderers[i]->points = SmoothPath(paths[i], settings.pointsToAdd);
        for (Vec3& point : line) point.y += settings.verticalOffset;
    }
    // A preview must not be announced, because the held tower may never be placed.
    if (!saveToPath) return;
    EventController::TriggerEvent(EventID::EVENT_COMMON_PATH_CHANGE, unitSetPath);
    EventController::TriggerEvent(EventID::EVENT_PATH_VISUAL_UPDATE, paths);
}

// Interpolates in straight lines. The last point has no successor and is added alone, so 3 points
// with `pointsToAdd` 5 become 3 + 2 * 5 = 13.
Path PathManager::SmoothPath(std::span<const Vec3> positions, int pointsToAdd) {
    Path dense;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        dense.push_back(positions[i]);
        for (int step = 1; step <= pointsToAdd && i + 1 < positions.size(); ++step) {
            dense.push_back(glm::mix(positions[i], positions[i + 1], float(step) / float(pointsToAdd + 1)));
        }
    }
    return dense;
}

// Runs from `p1` at t = 0 to `p2` at t = 1, while `p0` and `p3` only bend the way between.
Vec3 PathManager::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 cube = 3.0f * p1 - p0 - 3.0f * p2 + p3;
    return p1 + 0.5f * t * (p2 - p0 + t * (square + t * cube));
}

Path PathManager::GenerateCatmullRomSpline(std::span<const Vec3> points, int segments) {
    if (points.size() < 4) return {points.begin(), points.end()};
    Path curve{points.front()};
    // Each window of four points yields the stretch between its middle two. Five points and 4
    // segments make 2 windows of 5 samples, and 12 points with both ends. `segments` must be at
    // least 1, as t is divided by it.
    for (std::size_t i = 0; i + 3 < points.size(); ++i) {
        for (int step = 0; step <= segments; ++step) {
            const float t = float(step) / float(segments);
            curve.push_back(CatmullRom(points[i], points[i + 1], points[i + 2], points[i + 3], t));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace Tessmoor
