#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <functional>

enum class TweenId : std::uint64_t {};

struct TweenTiming {
    float duration = 0;
    Ease ease = Ease::OutQuad;
    float delay = 0;
};

/// Values that change over plain time. A tween ends early when its object is destroyed. One without duration and
/// delay is done before the call returns.
namespace Tween {

/// Calls `apply` each frame with the eased progress; the last call has exactly 1.
TweenId Run(SceneObject& object, TweenTiming timing, std::function<void(float)> apply);
/// From the local scale that the object has now.
TweenId Scale(SceneObject& object, Vec3 to, TweenTiming timing);
/// Turns the object to face a point.
TweenId LookAt(SceneObject& object, Vec3 point, TweenTiming timing);

/// Leaves the value where it is. Does nothing for a tween that has ended.
void Cancel(TweenId id);

}  // namespace Tween
