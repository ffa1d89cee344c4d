#pragma once

#include "platform/core/Math.h"
#include "platform/host/Host.h"
#include "platform/host/TemporaryDirectory.h"

#include <functional>
#include <optional>

struct WindowlessOptions {
    std::uint64_t seed = 1;
    Vec2i screenSize{540, 960};
    float frameTime = 1.0f / 60;
    /// Left empty, the run gets a temporary directory of its own.
    std::string dataDirectory;
};

/// A run without window, clock or devices: frames pass when they are asked for, and touches are injected.
/// The same seed and the same touches give the same run.
class WindowlessHost {
public:
    explicit WindowlessHost(const WindowlessOptions& options = {});

    /// The length of the frames to come.
    float frameTime;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until `done` holds; false when `maxSeconds` pass first.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);

    // Touches, in screen pixels. These three take effect in the next frame.
    void Press(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Release(Vec2 position, int finger = 0);

    // Whole gestures, which run the frames that they take.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    /// Two fingers side by side whose distance goes from `fromSpread` to `toSpread`.
    void Pinch(Vec2 centre, float fromSpread, float toSpread, float seconds = 0.3f);

private:
    int FramesIn(float seconds) const;

    std::optional<TemporaryDirectory> ownDirectory;
    Host host;
};
