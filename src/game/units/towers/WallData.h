#pragma once

#include "platform/scene/SceneObject.h"

class TowerBase;

namespace Orvane::Valdrost {

enum class WallType { NONE, STRAIGHT, DIAGONAL };

/// One piece of wall. Both towers that it joins keep a copy of the record.
struct WallData {
    WallType Type = WallType::NONE;
    Handle<TowerBase> towerBaseA;
    Handle<TowerBase> towerBaseB;
    Handle<SceneObject> WallObject;

    /// Destroys the piece and empties this copy.
    void ResetWallData() {
        if (WallObject) WallObject->Destroy();
        *this = {};
    }

    bool operator==(const WallData&) const = default;
};

}  // namespace Orvane::Valdrost
