#include "game/progression/CurrencyManager.h"

#include "game/kit/EventController.h"
#include "game/kit/Saturate.h"

namespace Orvane::Valdrost {

CurrencyManager::CurrencyManager(const EconomyConfig& economy)
    : currencies(economy.currencies.begin(), economy.currencies.end()),
      xpPerLevelAddition(economy.xpPerLevelAddition),
      startingCoins(economy.startingCoins) {}

void CurrencyManager::OnWake() {
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
    // First in line for each of these, so that whoever writes the save next writes the right gems.
    for (const EventID event : {EventID::EVENT_GAME_OVER, EventID::EVENT_WAVE_COMPLETED,
                                EventID::EVENT_LOAD_SCENE_REQUEST, EventID::EVENT_TALENT_PURCHASED_UI_UPDATE}) {
        EventController::StartListening(event, Bind(*this, &CurrencyManager::SaveDataNow));
    }
}

Currency* CurrencyManager::GetAppropriateCurrency(CurrencyType type) {
    const auto found = std::ranges::find(currencies.rbegin(), currencies.rend(), type, &Currency::p_CurrencyType);
    return found == currencies.rend() ? nullptr : &*found;
}

int CurrencyManager::GetCurrencyCount(CurrencyType currencyType) {
    const Currency* currency = GetAppropriateCurrency(currencyType);
    return currency ? currency->p_CurrencyCount() : 0;
}

void CurrencyManager::UpdateCurrencyCount(CurrencyType currencyType, std::int64_t modifier) {
    Currency* currency = GetAppropriateCurrency(currencyType);
    if (modifier == 0 || !currency) return;
    currency->UpdateCurrencyCount(modifier);
    if (currencyUIHandler) currencyUIHandler->UpdateAppropriateUI(currencyType);
    if (currencyType == CurrencyType::CURRENCY_GEM) CurrentRoundGems = SaturatingAdd(CurrentRoundGems, modifier);
}

void CurrencyManager::ResetCurrency(CurrencyType type) {
    UpdateCurrencyCount(type, -std::int64_t{GetCurrencyCount(type)});
    if (type == CurrencyType::CURRENCY_COIN) GrantCoins(startingCoins);
}

void CurrencyManager::ResetStartingCurrency(int coins) {
    startingCoins = coins;
    ResetCurrency(CurrencyType::CURRENCY_COIN);
}

void CurrencyManager::ResetXPLimit() {
    currentXPLimit = xpPerLevelAddition.front();
    currentLevel = 1;
}

void CurrencyManager::CalculateXPLimit() {
    const auto entry = std::min(std::size_t(currentLevel), xpPerLevelAddition.size() - 1);
    currentXPLimit = SaturatingAdd(currentXPLimit, xpPerLevelAddition[entry]);
}

int CurrencyManager::UpdateLevel() {
    CalculateXPLimit();
    const int level = currentLevel = SaturatingAdd(currentLevel, 1);
    EventController::TriggerEvent(EventID::EVENT_ON_LEVEL_UP, level);
    return level;
}

void CurrencyManager::UpdateViewReferences(Handle<IEconomyViewUpdater> viewUpdater) {
    currencyUIHandler = viewUpdater;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        if (currencyUIHandler) currencyUIHandler->UpdateAppropriateUI(type);
    }
}

void CurrencyManager::SaveDataNow() {
    for (const Currency& currency : currencies) currency.SaveCurrencyCount();
}

void CurrencyManager::StartProcess(Action completeCallback) {
    progress = 0;
    for (Currency& currency : currencies) currency.LoadCurrencyCount();
    GrantCoins(startingCoins);
    progress = 1;
    completeCallback();
}

}  // namespace Orvane::Valdrost
