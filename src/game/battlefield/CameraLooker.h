#pragma once

#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

/// Gives its object the camera's heading when it starts.
class CameraLooker final : public Component {
private:
    void OnStart() override {
        if (const Camera* camera = Camera::Main()) Object().SetRotation(LookRotation(camera->Object().Forward()));
    }
};

}  // namespace Orvane::Valdrost
