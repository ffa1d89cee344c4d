/*
 * Reads the battlefield content into one BattlefieldConfig, with a helper for each larger section.
 * Some numbers are held to a range, while others are taken as written. Each field of the structs
 * is given a value here, so their defaults do not survive a read.
 */
#include "game/catalog/BattlefieldConfig.h"

#include "game/catalog/ArenaMap.h"
#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {
namespace {

// Some keys differ from their fields: `panAreaZoomedOut` fills `maxZoomPanDiff`, `setbackOverZoom`
// fills `chaseCurve` and `heightOverZoom` fills `lookDownCurve`. Initialisers must keep the order
// of the struct's declaration, so a new field goes in at its place there.
CameraConfig ReadCamera(const ContentNode& node) {
    // In degrees: the camera looks down on the field, never along it or from straight above.
    return {.pitch = ReadBetween(node["pitch"], 1.0f, 89.0f),
            .steepestPitch = ReadBetween(node["steepestPitch"], 1.0f, 89.0f),
            .fieldOfView = ReadBetween(node["fieldOfView"], 1.0f, 170.0f),
            .topBar = node["topBar"].As<float>(),
            .bottomBar = node["bottomBar"].As<float>(),
            .margin = node["margin"].As<float>(),
            .headroom = node["headroom"].As<float>(),
            .panGain = node["panGain"].As<float>(),
            .panArea = node["panArea"].As<float>(),
            .maxZoomPanDiff = node["panAreaZoomedOut"].As<float>(),
            .chaseCurve = node["setbackOverZoom"].As<Curve>(),
            .lookDownCurve = node["heightOverZoom"].As<Curve>()};
}

// The key `lift` fills `posOffset`, and `replacesWalls` fills `CanReplaceWallTower`.
PlacementConfig ReadPlacement(const ContentNode& node) {
    return {.dragOffset = node["dragOffset"].As<Vec2>(),
            .posOffset = node["lift"].As<Vec3>(),
            .CanReplaceWallTower = node["replacesWalls"].As<bool>(),
            .validColor = node["valid"].As<Color>(),
            .invalidColor = node["invalid"].As<Color>()};
}

RouteConfig ReadRoutes(const ContentNode& node) {
    const ContentNode ribbon = node["ribbon"];
    const ContentNode preview = node["preview"];

    // Both widths are capped at one tile, 5 units, so that a line is no broader than the cells it
    // follows. At the least spacing of 0.1, a route of 50 units takes about 500 chevrons; at zero
    // there would be no end to them.
    return {.ribbon = {.band = ribbon["band"].As<Color>(),
                       .chevrons = ribbon["chevrons"].As<Color>(),
                       .width = ReadBetween(ribbon["width"], 0.0f, ArenaMap::kTileSize),
                       // A chevron is drawn every so often along each route.
                       .spacing = ReadBetween(ribbon["spacing"], 0.1f, kFarthest)},
            .scrollSpeed = ribbon["scrollSpeed"].As<float>(),
            .previewColor = preview["color"].As<Color>(),
            .previewWidth = ReadBetween(preview["width"], 0.0f, ArenaMap::kTileSize),
            .previewHeight = ReadBetween(preview["height"], 0.0f, kFarthest)};
}

}  // namespace

// `wallPiece` is a bare pointer to what the model library hands out, so `assets` must outlive the
// config.
BattlefieldConfig ReadBattlefield(const ContentNode& node, const Assets& assets) {
    return {.camera = ReadCamera(node["camera"]),
            .placement = ReadPlacement(node["placement"]),
            .routes = ReadRoutes(node["routes"]),
            .wallPiece = &assets.models.Read(node["wallPiece"]),
            .spawnScatter = ReadBetween(node["spawnScatter"], 0.0f, ArenaMap::kTileSize),
            .specialTiles = ReadSpecialTiles(node["specialTiles"])};
}

}  // namespace Orvane::Valdrost
