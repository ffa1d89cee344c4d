#include "game/catalog/BattlefieldConfig.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {
namespace {

CameraConfig ReadCamera(const ContentNode& node) {
    return {.pitch = node["pitch"].As<float>(),
            .steepestPitch = node["steepestPitch"].As<float>(),
            .fieldOfView = node["fieldOfView"].As<float>(),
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

    return {.ribbon = {.band = ribbon["band"].As<Color>(),
                       .chevrons = ribbon["chevrons"].As<Color>(),
                       .width = ribbon["width"].As<float>(),
                       .spacing = ReadPositive(ribbon["spacing"])},
            .scrollSpeed = ribbon["scrollSpeed"].As<float>(),
            .previewColor = preview["color"].As<Color>(),
            .previewWidth = preview["width"].As<float>(),
            .previewHeight = preview["height"].As<float>()};
}

}  // namespace

BattlefieldConfig ReadBattlefield(const ContentNode& node, const Assets& assets) {
    return {.camera = ReadCamera(node["camera"]),
            .placement = ReadPlacement(node["placement"]),
            .routes = ReadRoutes(node["routes"]),
            .wallPiece = &assets.models.Read(node["wallPiece"]),
            .spawnScatter = node["spawnScatter"].As<float>(),
            .specialTiles = ReadSpecialTiles(node["specialTiles"])};
}

}  // namespace Orvane::Valdrost
