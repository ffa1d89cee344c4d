/*
 * Holds one count in memory between an explicit load and an explicit save. Gems go through the
 * player's record and other currencies through a preference named after them, so loading and
 * saving have to choose the same place.
 */
#include "game/progression/Currency.h"

#include "game/kit/EventController.h"
#include "game/kit/Saturate.h"
#include "game/save/GameDataManager.h"
#include "platform/storage/Preferences.h"

namespace Orvane::Valdrost {

void Currency::UpdateCurrencyCount(std::int64_t modifier) {
    currencyCount = SaturatingAdd(currencyCount, modifier);
    // Raised once the new count is in place, and also when a limit left it unchanged.
    EventController::TriggerEvent(EventID::EVENT_CURRENCY_UPDATED, *this);
}

void Currency::LoadCurrencyCount() {
    const int stored = data.currency == CurrencyType::CURRENCY_GEM ? int(PlayerRecord().PrimaryCurrency)
                                                                   : Service<Preferences>().GetInt(data.currencyName);
    // Only a damaged file holds a debt, and it would swallow whatever the player earns.
    currencyCount = std::max(stored, 0);
}

void Currency::SaveCurrencyCount() const {
    if (data.currency == CurrencyType::CURRENCY_GEM) {
        PlayerRecord().PrimaryCurrency = currencyCount;
    } else {
        Service<Preferences>().SetInt(data.currencyName, currencyCount);
    }
}

}  // namespace Orvane::Valdrost
