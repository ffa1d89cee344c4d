/*
 * Steps the world by hand, `frameTime` at a time, with a calendar that follows the world's time
 * and not the machine's. Single touches are only queued in `Input`. The gestures are built from
 * them and run frames in between, so that the game meets each stage in a frame of its own.
 */
#include "platform/host/WindowlessHost.h"

#include "platform/core/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

#include <cmath>

namespace {

/// The calendar of every windowless run starts at New Year 2026.
constexpr std::int64_t kStartTime = 1767225600;

}  // namespace

// `ownDirectory` is declared before `host`, so it exists when the path is taken from it and is
// removed only after the host has flushed its preferences.
WindowlessHost::WindowlessHost(const WindowlessOptions& options)
    : frameTime(options.frameTime),
      host(options.dataDirectory.empty() ? ownDirectory.emplace().Path() : options.dataDirectory, options.seed) {
    Device& device = Service<Device>();
    device.screenSize = options.screenSize;
    // Fractions of a second are cut off: at a world time of 90.5 the clock stands 90 seconds after
    // the start.
    device.utcNow = [] { return kStartTime + static_cast<std::int64_t>(Service<World>().Time()); };
}

void WindowlessHost::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Service<World>().RunFrame(frameTime);
}

void WindowlessHost::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

bool WindowlessHost::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    // The condition is tested before the first frame and again after the last. One second at 60
    // frames a second allows 60 frames and 61 tests.
    for (int framesLeft = FramesIn(maxSeconds); !done(); --framesLeft) {
        if (framesLeft == 0) return false;
        RunFrames();
    }
    return true;
}

void WindowlessHost::Press(Vec2 position, int finger) { Service<Input>().Press(finger, position); }

void WindowlessHost::Move(Vec2 position, int finger) { Service<Input>().Move(finger, position); }

void WindowlessHost::Release(Vec2 position, int finger) { Service<Input>().Release(finger, position); }

void WindowlessHost::Tap(Vec2 position) {
    Press(position);
    // The first frame takes the press in, and the second passes with the finger held.
    RunFrames(2);
    Release(position);
    RunFrames(2);
}

void WindowlessHost::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    RunFrames();
    // At 60 frames a second, 0.3 seconds make 18 moves: the ninth is halfway, and the last is
    // exactly at `to`.
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        Move(glm::mix(from, to, float(frame) / float(frames)));
        RunFrames();
    }
    // A person comes to rest before letting go.
    RunSeconds(0.1f);
    Release(to);
    RunFrames(2);
}

void WindowlessHost::Pinch(Vec2 centre, float fromSpread, float toSpread, float seconds) {
    // Both fingers report before the frame runs, so the game sees their spread change in one step.
    const auto touch = [&](auto change, float spread) {
        (this->*change)(centre - Vec2{spread / 2, 0}, 0);
        (this->*change)(centre + Vec2{spread / 2, 0}, 1);
        RunFrames();
    };
    touch(&WindowlessHost::Press, fromSpread);
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        touch(&WindowlessHost::Move, std::lerp(fromSpread, toSpread, float(frame) / float(frames)));
    }
    touch(&WindowlessHost::Release, toSpread);
}

// At least one frame, so that even a drag of zero seconds makes the move that reaches its end.
int WindowlessHost::FramesIn(float seconds) const { return std::max(1, int(std::lround(seconds / frameTime))); }
