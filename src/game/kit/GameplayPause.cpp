/*
 * Keeps a list of the owners that hold the pause and announces changes on the event bus.
 */
#include "game/kit/GameplayPause.h"

#include "game/kit/EventController.h"
#include "platform/core/Services.h"

#include <algorithm>

namespace Orvane::Valdrost {

void GameplayPause::Hold(const Tracked& owner) {
    auto& holders = Service<GameplayPause>().holders;
    // A second hold by the same owner adds no entry, so one release ends both.
    if (std::ranges::find(holders, owner.Life()) == holders.end()) holders.push_back(owner.Life());
    EventController::TriggerEvent(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE, true);
}

void GameplayPause::Release(const Tracked& owner) {
    std::erase(Service<GameplayPause>().holders, owner.Life());
    if (!IsPaused()) EventController::TriggerEvent(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE, false);
}

// A destroyed owner's entry may stay listed but no longer counts.
bool GameplayPause::IsPaused() { return std::ranges::any_of(Service<GameplayPause>().holders, &Lifetime::IsAlive); }

void GameplayPause::Reset() { Service<GameplayPause>().holders.clear(); }

}  // namespace Orvane::Valdrost
