#pragma once

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/scene/Routine.h"

#include <string>
#include <vector>

namespace Orvane::Utilities {

/// Whether an interface element with exactly that tag lies under the pointer.
bool IsPointerOverUIObject(std::string_view blockingUiTag);

/// The quadratic curve from `p0` to `p2`, pulled toward `p1`. `t` is not clamped.
Vec3 GetPointOnBezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t);

/// Waits until more than `delay` seconds have passed in frames in which `isPaused`, a flag of the routine's
/// owner, is false. It always takes at least one frame.
Routine WaitForUnpaused(float delay, const bool& isPaused);
Routine WaitForUnpaused(float delay, bool&&) = delete;

/// Waits until that many frames have ended, the present one first.
Routine WaitForFrameEnds(int count);

/// "02:05" for 125. Whole hours are dropped.
std::string GetFormattedTimeMinutes(int seconds);

/// A copy in random order.
template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    Service<Random>().Shuffle(list);
    return list;
}

}  // namespace Orvane::Utilities
