#pragma once

#include "platform/scene/Component.h"

/// Keeps its object, the camera's, at an offset from a target and looking at it. It moves in the after-frame
/// step: add it after whatever moves the target there.
class FollowCamera final : public Component {
public:
    FollowCamera(SceneObject& inTarget, Vec3 inOffset) : target(inTarget), offset(inOffset) {}

    /// In world axes.
    Vec3 FollowOffset() const { return offset; }
    /// The camera moves at once.
    void SetFollowOffset(Vec3 value);

protected:
    void OnEnable() override { Follow(); }
    void OnAfterFrame(float) override { Follow(); }

private:
    void Follow();

    Handle<SceneObject> target;
    Vec3 offset;
};
