#pragma once

#include "game/catalog/ArenaMap.h"
#include "game/catalog/BattlefieldConfig.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

/// The match's camera, framing the whole map, with the rig that the player pans and the box that bounds it.
void BuildCameraRig(SceneObject& root, const ArenaMap& map, const CameraConfig& config);

}  // namespace Orvane::Valdrost
