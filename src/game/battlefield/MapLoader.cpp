/*
 * Prepares the currencies of a match and then has the builder fill a new level object with the
 * arena of the player's record.
 */
#include "game/battlefield/MapLoader.h"

#include "game/progression/CurrencyManager.h"
#include "game/progression/CustomAnalyticsManager.h"
#include "game/save/GameDataManager.h"

namespace Orvane::Valdrost {

void MapLoader::OnWake() {
    CurrencyManager& currencies = *CurrencyManager::Instance();
    currencies.ResetCurrency(CurrencyType::CURRENCY_COIN);
    currencies.ResetCurrency(CurrencyType::CURRENCY_XP);
    currencies.ResetXPLimit();
    // Has to follow the resets, which would wipe out what is taken up here.
    if (const MatchStanding* standing = StandingMemory::ForRecord()) currencies.TakeUp(*standing);
    // Without levels the currencies are still reset, but no start is reported.
    if (levelDataSO.LevelPrefabMap.empty()) return;

    if (auto* analytics = CustomAnalyticsManager::Instance()) analytics->SendLevelStartedEvent();
    const Arena& arena = levelDataSO.LevelAt(PlayerRecord().ArenaIndex()).LevelPrefab;
    Object().SceneRoot().Instantiate({"Level", [&](SceneObject& level) { buildLevel(level, arena); }});
}

}  // namespace Orvane::Valdrost
