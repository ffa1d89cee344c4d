#pragma once

#include "game/battlefield/GridTileV2.h"
#include "game/battlefield/LevelController.h"
#include "game/kit/EventPayload.h"
#include "platform/navigation/GridGraph.h"

#include <span>

class LineRenderer;

namespace Tessmoor {

/// Owns the enemies' routes, one for each spawn point, and works them out again whenever a tower comes or goes.
/// During a drag it answers whether the held tower would cut one, and draws the routes as they would become.
class PathManager final : public Component {
public:
    struct Settings {
        /// The graph that enemies walk on.
        GridGraph& groundTroopGraph;
        /// The graph on which the tile under a held tower is blocked too.
        GridGraph& previewGraph;
        /// Where the answer of each check goes.
        bool& allPathClear;
        /// One preview line: it carries a `LineRenderer`.
        ObjectTemplate visualPathRenderer;
        float verticalOffset = 2;
        float widthmultiplier = 1.5f;
        int pointsToAdd = 5;
        /// How far a route's ends may lie from a walkable node.
        float gridTileSize_half = 2.5f;
    };

    explicit PathManager(Settings inSettings) : settings(std::move(inSettings)) {}

    /// By `SpawnLocations` value. A spawn point that is cut off has a straight one.
    std::span<const Path> Routes() const { return unitSetPath; }
    /// Scans the enemies' graph and announces the new routes.
    void OnMapScan();
    /// Keeps the preview graph in step with the tiles, so that no check needs a scan.
    void OnTileChanged(const GridTileV2& tile) { settings.previewGraph.UpdateNodeAt(tile.Position()); }

    /// The same line, with that many more points between each two.
    static Path SmoothPath(std::span<const Vec3> positions, int pointsToAdd);
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    /// Fewer than four points come back as they are.
    static Path GenerateCatmullRomSpline(std::span<const Vec3> points, int segments);

private:
    void OnWake() override;

    void OnLevelLoaded(EventPayload arg);
    void QOnMapScan();
    void OnUnitSpawn(EventPayload arg) const;
    void TogglePathVisual(EventPayload arg) const;

    void CheckPathToDestination() const;
    std::optional<GridNode> GetNearestWithin(Vec3 position, float radius) const;
    void DrawPath(bool saveToPath);

    Settings settings;
    LevelLoadedPayload level;
    std::vector<LineRenderer*> visualPathRenderers;
    std::vector<Path> unitSetPath;
};

}  // namespace Tessmoor
