#pragma once

#include "platform/core/Handle.h"

#include <vector>

namespace Orvane::Valdrost {

/// Who is holding the match paused. This is the only raiser of `EVENT_GAMEPLAY_PAUSE_TOGGLE`: every `Hold` raises
/// it with true, and `Release` raises it with false only when nobody holds the pause any more. Holds are not
/// counted, and they end with their owner. Game over is simply a hold that is never released.
class GameplayPause {
public:
    static void Hold(const Tracked& owner);
    static void Release(const Tracked& owner);
    static void Set(const Tracked& owner, bool paused) { paused ? Hold(owner) : Release(owner); }

    /// The state that something which has just started listening has missed.
    static bool IsPaused();

    /// Forgets every hold without a word, when the scene that they were made in is gone.
    static void Reset();

private:
    std::vector<Lifetime> holders;
};

}  // namespace Orvane::Valdrost
