#pragma once

#include "platform/core/Math.h"
#include "platform/core/Signal.h"

#include <span>
#include <vector>

/// One touch on the screen, in screen pixels.
struct Finger {
    int id = 0;
    Vec2 position{0};
    /// Where it was at the last gesture callback.
    Vec2 lastPosition{0};
    Vec2 startPosition{0};
    /// The touch that began while no other was down. It is also "the pointer".
    bool isPrimary = false;
};

/// The ratio of the fingers' spread now to their spread a frame ago; 1 when there are fewer than two.
float PinchScale(std::span<const Finger> fingers);
/// How far the fingers moved on average in this frame.
Vec2 ScreenDelta(std::span<const Finger> fingers);

/// Fingers and the pointer: `Service<Input>()`. The host reports touches whenever they come; they take effect,
/// in order, in the frame's input step, so a press and release inside one frame is not lost.
class Input {
public:
    Input();

    /// For the interface, which hears of each finger before the game does.
    Signal<const Finger&> interfaceDown, interfaceMoved, interfaceUp;
    Signal<const Finger&> fingerDown, fingerUp;
    /// Once a frame while any finger is down.
    Signal<std::span<const Finger>> gesture;

    std::span<const Finger> Fingers() const { return fingers; }
    /// Null when that finger is not down.
    const Finger* FindFinger(int id) const;
    /// Where the primary finger is, or was last.
    Vec2 PointerPosition() const { return pointer; }

    // For hosts. An `id` names a finger from its press to its release.
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);

private:
    enum class Change { Press, Move, Release };
    struct Report {
        Change change;
        int id;
        Vec2 position;
    };

    void Dispatch();
    void Apply(const Report& report);

    std::vector<Report> reports;
    std::vector<Finger> fingers;
    Vec2 pointer{0};
};
