/*
 * Small helpers for pointer tests, curves, coroutine waits and time text, none of which keeps
 * state between calls.
 */
#include "game/kit/Utilities.h"

#include "platform/scene/World.h"
#include "platform/ui/Screen.h"

#include <fmt/core.h>

namespace Orvane::Utilities {

bool IsPointerOverUIObject(std::string_view blockingUiTag) {
    return std::ranges::any_of(Service<ui::Screen>().ElementsAt(Service<Input>().PointerPosition()),
                               [&](const ui::Rect* element) { return element->Object().tag == blockingUiTag; });
}

Vec3 GetPointOnBezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// The flag is a reference read anew each frame, so its owner has to outlive the wait.
Routine WaitForUnpaused(float delay, const bool& isPaused) {
    float elapsed = 0;
    do {
        if (!isPaused) elapsed += DeltaTime();
        co_await NextFrame{};
    } while (elapsed <= delay);
}

Routine WaitForFrameEnds(int count) {
    for (int frame = 0; frame < count; ++frame) co_await EndOfFrame{};
}

// For 3725 seconds, 62 whole minutes leave 2 after the hour is dropped, and 5 seconds remain:
// "02:05".
std::string GetFormattedTimeMinutes(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60); }

}  // namespace Orvane::Utilities
