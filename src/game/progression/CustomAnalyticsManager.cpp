/*
 * Sends the record's present arena index to the analytics service when told of a start or a win,
 * and logs it; a lost match sends nothing.
 */
#include "game/progression/CustomAnalyticsManager.h"

#include "game/save/GameDataManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Analytics.h"

namespace Orvane::Valdrost {

void CustomAnalyticsManager::SendLevelStartedEvent() {
    const int level = PlayerRecord().ArenaIndex();
    Service<Analytics>().GameStarted(level);
    Log::Info("Level Started Event{}", level);
}

void CustomAnalyticsManager::LevelCompletedHandler(bool isWin) {
    if (isWin) SendLevelWinEvent(PlayerRecord().ArenaIndex());
}

void CustomAnalyticsManager::SendLevelWinEvent(int levelName) {
    // The index goes out as a float here, but as an int for a start.
    Service<Analytics>().GameFinished(float(levelName));
    Log::Info("Level Won Event{}", levelName);
}

}  // namespace Orvane::Valdrost
