#pragma once

#include "game/battlefield/FramingKeeper.h"
#include "game/catalog/ArenaMap.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

/// The match's camera, framing the whole map, with the rig that the player pans and the box that bounds it.
/// Returns what keeps the framing, and the bars' heights, for the present screen.
FramingKeeper& BuildCameraRig(SceneObject& root, const ArenaMap& map, const CameraConfig& config);

}  // namespace Orvane::Valdrost
