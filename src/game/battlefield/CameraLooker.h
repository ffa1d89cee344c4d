#pragma once

#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

/// Turns its object, once, to face the way the camera faces.
class CameraLooker final : public Component {
private:
    void OnStart() override {
        if (const Camera* camera = Camera::Main()) Object().SetRotation(LookRotation(camera->Object().Forward()));
    }
};

}  // namespace Orvane::Valdrost
