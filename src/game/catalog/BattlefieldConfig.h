#pragma once

#include "game/catalog/SpecialTileData.h"
#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/visual/ChevronRibbon.h"

class Model;

namespace Orvane::Valdrost {

struct Assets;

struct CameraConfig {
    /// In degrees. A screen too tall for the field at `pitch` looks down more steeply, up to `steepestPitch`.
    float pitch = 55;
    float steepestPitch = 55;
    float fieldOfView = 30;
    /// What the HUD covers, in interface units.
    float topBar = 0;
    float bottomBar = 0;
    /// World units kept in view around the field, and above its far edge.
    float margin = 0;
    float headroom = 0;
    /// At 1 the ground keeps pace with the finger in the starting view.
    float panGain = 1;
    /// The part of the field that the rig roams when zoomed in, and the part of that in the starting view.
    float panArea = 1;
    float maxZoomPanDiff = 0;
    Curve chaseCurve;
    Curve lookDownCurve;
};

struct PlacementConfig {
    /// Aims a held tower above the finger, which would hide it. In interface units.
    Vec2 dragOffset{0};
    /// From the ground to a held tower.
    Vec3 posOffset{0};
    bool CanReplaceWallTower = true;
    Color validColor;
    Color invalidColor;
};

struct RouteConfig {
    RibbonLook ribbon;
    float scrollSpeed = 0.5f;
    Color previewColor;
    float previewWidth = 1.5f;
    float previewHeight = 2;
};

/// What all arenas share, from `content/battlefield.json`.
struct BattlefieldConfig {
    CameraConfig camera;
    PlacementConfig placement;
    RouteConfig routes;
    const Model* wallPiece = nullptr;
    /// How far from the middle of its gate a group may appear.
    float spawnScatter = 0;
    SpecialTileData specialTiles;
};

BattlefieldConfig ReadBattlefield(const ContentNode& node, const Assets& assets);

}  // namespace Orvane::Valdrost
