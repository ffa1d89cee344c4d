#pragma once

#include "platform/scene/Component.h"

namespace Orvane::Valdrost {

/// Eases a part, such as a turret, round to face a target.
class LookAtTransform final : public Component {
public:
    /// With `lockY` the part stays level.
    LookAtTransform(SceneObject& inRotateTransform, bool inLockY)
        : rotateTransform(inRotateTransform), lockY(inLockY) {}

    /// No target stops the turning.
    void SetOrRemoveTarget(Handle<SceneObject> inTarget, float inSpeed);

    /// One frame of that turning, for any part.
    static void Turn(SceneObject& part, Vec3 point, bool lockY, float blend);

    SceneObject& rotateTransform;

private:
    void OnFrame(float deltaTime) override;

    bool lockY;
    Handle<SceneObject> target;
    float speed = 0;
};

}  // namespace Orvane::Valdrost
