#pragma once

#include "game/kit/Singleton.h"

namespace Orvane::Valdrost {

/// Reports the start of each match, and each win, to the analytics service. It never changes play.
class CustomAnalyticsManager final : public Singleton<CustomAnalyticsManager> {
public:
    void SendLevelStartedEvent();
    /// By now a win has moved the record on, so it is reported with the next arena's index.
    void LevelCompletedHandler(bool isWin);
    void SendLevelWinEvent(int levelName);
};

}  // namespace Orvane::Valdrost
