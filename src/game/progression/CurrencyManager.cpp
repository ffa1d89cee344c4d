#include "game/progression/CurrencyManager.h"

#include "game/kit/EventController.h"
#include "game/kit/Saturate.h"
#include "game/save/GameDataManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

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
    Service<StandingMemory>().gather.Add(Bind(*this, &CurrencyManager::KeepStanding));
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

void CurrencyManager::TakeUp(const MatchStanding& standing) {
    currentLevel = standing.level;
    currentXPLimit = standing.experienceLimit;
    UpdateCurrencyCount(CurrencyType::CURRENCY_XP,
                        std::int64_t{standing.experience} - GetCurrencyCount(CurrencyType::CURRENCY_XP));
}

void CurrencyManager::KeepStanding(MatchStanding& standing) {
    standing.level = currentLevel;
    standing.experienceLimit = currentXPLimit;
    standing.experience = GetCurrencyCount(CurrencyType::CURRENCY_XP);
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

bool CurrencyManager::StoreGems() {
    SaveDataNow();
    return GameDataManager::GetInstance().SaveRecord();
}

bool CurrencyManager::SpendStoredGems(int price) {
    UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, -std::int64_t{price});
    if (StoreGems()) return true;
    UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, price);
    SaveDataNow();
    return false;
}

void CurrencyManager::SettleInterruptedPurchase() {
    Preferences& preferences = Service<Preferences>();
    if (!preferences.Has(kGemsBeforePurchaseKey) && !preferences.Has(kGemsAfterPurchaseKey)) return;
    std::int64_t& gems = PlayerRecord().PrimaryCurrency;
    const int before = preferences.GetInt(kGemsBeforePurchaseKey, -1),
              after = preferences.GetInt(kGemsAfterPurchaseKey, -1);
    if (gems == before && after >= 0 && after < before) {
        gems = after;
        if (!GameDataManager::GetInstance().SaveRecord()) {
            // The note stays for the next start.
            gems = before;
            return;
        }
        Log::Info("The price of the last purchase is taken now: the game ended before it was saved");
    } else if (gems != after) {
        Log::Warning("The save holds {} gems, neither the {} before the last purchase nor the {} after; it is left so",
                     gems, before, after);
    }
    preferences.Remove(kGemsBeforePurchaseKey);
    preferences.Remove(kGemsAfterPurchaseKey);
    preferences.Flush();
}

void CurrencyManager::StartProcess(Action completeCallback) {
    progress = 0;
    SettleInterruptedPurchase();
    for (Currency& currency : currencies) currency.LoadCurrencyCount();
    GrantCoins(startingCoins);
    progress = 1;
    completeCallback();
}

}  // namespace Orvane::Valdrost
