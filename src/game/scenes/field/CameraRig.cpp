/*
 * Builds a focus point on the field, a rig beneath it for panning and pinching, and a separate
 * camera that follows the rig. The pan box hangs from the focus and not from the rig, so that
 * panning the rig does not carry its own bounds along.
 */
#include "game/scenes/field/CameraRig.h"

#include "game/battlefield/CameraOffsetAdjuster.h"
#include "game/battlefield/FramingKeeper.h"
#include "game/battlefield/OnPanColliderActive.h"
#include "platform/physics/LayerMask.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

FramingKeeper& BuildCameraRig(SceneObject& root, const ArenaMap& map, const CameraConfig& config) {
    const CameraFraming framing = FrameField(map.Extents(), config);
    SceneObject& focus = root.AddChild("Focus", framing.focus);
    SceneObject& rig = focus.AddChild("Rig");

    SceneObject& camera = root.AddChild("Camera");
    auto& view = camera.Add<Camera>(Lens{.fieldOfView = config.fieldOfView});
    auto& follow = camera.Add<FollowCamera>(rig, framing.CameraValue);
    camera.Add<CameraOffsetAdjuster>(follow);

    auto& panPinch = rig.Add<PanPinchHelper>(PanPinchHelper::Settings{.panSpeed = framing.panSpeed,
                                                                      .chaseCurve = config.chaseCurve,
                                                                      .lookDownCurve = config.lookDownCurve,
                                                                      .followRef = follow});
    // Gets the same extents and configuration as the framing above, so that what it works out
    // later starts from the same figures.
    auto& keeper = focus.Add<FramingKeeper>(map.Extents(), config, panPinch, view);

    SceneObject& panBox = focus.AddChild("Pan box");
    panBox.SetLayer(kIgnoreCastsLayer);
    // The size is a full side, twice the scaled extent: with a `panArea` of 0.5, an extent of 10
    // gives a side of 10.
    auto& box = panBox.Add<BoxCollider>(BoxSettings{.size = 2 * config.panArea * map.Extents(), .isTrigger = true});
    panBox.Add<OnPanColliderActive>(PanArea{config.maxZoomPanDiff, box});
    return keeper;
}

}  // namespace Orvane::Valdrost
