/*
 * Routes changes of coins, gems and experience through one update that alters the count, redraws
 * the view and tallies the round's gems. Counts live in memory; `SaveDataNow` copies them out, and
 * the gems reach the disk only when the record is written. A rune purchase leaves a note in the
 * preferences, so that a run which ends between the purchase and the save can be charged at the
 * next start. `StartProcess` therefore settles that note before it loads the counts.
 */
#include "game/progression/CurrencyManager.h"

#include "game/kit/EventController.h"
#include "game/kit/Saturate.h"
#include "game/save/GameDataManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

#include <fmt/core.h>

namespace Orvane::Valdrost {

CurrencyManager::CurrencyManager(const EconomyConfig& economy)
    : currencies(economy.currencies.begin(), economy.currencies.end()),
      xpPerLevelAddition(economy.xpPerLevelAddition),
      startingCoins(economy.startingCoins) {}

void CurrencyManager::OnWake() {
    // A second manager destroys itself before it registers anything, so the events below have one
    // listener from this class.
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
    // Searched from the back, so if two entries share a type the later one is used.
    const auto found = std::ranges::find(currencies.rbegin(), currencies.rend(), type, &Currency::p_CurrencyType);
    return found == currencies.rend() ? nullptr : &*found;
}

int CurrencyManager::GetCurrencyCount(CurrencyType currencyType) {
    const Currency* currency = GetAppropriateCurrency(currencyType);
    return currency ? currency->p_CurrencyCount() : 0;
}

void CurrencyManager::UpdateCurrencyCount(CurrencyType currencyType, std::int64_t modifier) {
    Currency* currency = GetAppropriateCurrency(currencyType);
    // Such a call raises no event and redraws nothing.
    if (modifier == 0 || !currency) return;
    currency->UpdateCurrencyCount(modifier);
    if (currencyUIHandler) currencyUIHandler->UpdateAppropriateUI(currencyType);
    // The modifier is signed, so gems spent lower the round's tally as well.
    if (currencyType == CurrencyType::CURRENCY_GEM) CurrentRoundGems = SaturatingAdd(CurrentRoundGems, modifier);
}

void CurrencyManager::ResetCurrency(CurrencyType type) {
    // Goes through the normal update, so listeners and the view see the drop. With 120 coins and a
    // start of 50, they are told of 0 first and then of 50.
    UpdateCurrencyCount(type, -std::int64_t{GetCurrencyCount(type)});
    if (type == CurrencyType::CURRENCY_COIN) GrantCoins(startingCoins);
}

void CurrencyManager::ResetStartingCurrency(int coins) {
    startingCoins = coins;
    ResetCurrency(CurrencyType::CURRENCY_COIN);
}

void CurrencyManager::ResetXPLimit() {
    // Needs at least one entry in the list.
    currentXPLimit = xpPerLevelAddition.front();
    currentLevel = 1;
}

void CurrencyManager::CalculateXPLimit() {
    // Past the end of the list the last entry is used again. With additions of 10, 20 and 30, the
    // limit starts at 10, grows to 30 on leaving level 1 and to 60 on leaving level 2, and then by
    // 30 for each further level.
    const auto entry = std::min(std::size_t(currentLevel), xpPerLevelAddition.size() - 1);
    currentXPLimit = SaturatingAdd(currentXPLimit, xpPerLevelAddition[entry]);
}

int CurrencyManager::UpdateLevel() {
    // Has to come before the level is raised, because the entry is picked by the level being left.
    // Listeners of the event then find both the new limit and the new level.
    CalculateXPLimit();
    const int level = currentLevel = SaturatingAdd(currentLevel, 1);
    EventController::TriggerEvent(EventID::EVENT_ON_LEVEL_UP, level);
    return level;
}

void CurrencyManager::TakeUp(const MatchStanding& standing) {
    currentLevel = standing.level;
    currentXPLimit = standing.experienceLimit;
    // Applied as a difference, so that the view is redrawn, and last, so that the redraw finds the
    // restored level and limit. If the two experience values are equal, nothing is announced.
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
        // The handle is tested on each pass, so a null view, or one that goes away during the
        // redraw, is skipped.
        if (currencyUIHandler) currencyUIHandler->UpdateAppropriateUI(type);
    }
}

void CurrencyManager::SaveDataNow() {
    for (const Currency& currency : currencies) currency.SaveCurrencyCount();
}

bool CurrencyManager::StoreGems() {
    // The record has to receive the present gem count first, or the save would be written with the
    // old one.
    SaveDataNow();
    return GameDataManager::GetInstance().SaveRecord();
}

bool CurrencyManager::SpendStoredGems(int price) {
    UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, -std::int64_t{price});
    if (StoreGems()) return true;
    // Gives the price back, which also restores the round's tally. The copy that follows puts the
    // old count back into the record too; without it, a later save would store the reduced gems
    // for a purchase that failed.
    UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, price);
    SaveDataNow();
    return false;
}

void CurrencyManager::NotePurchase(const PurchaseNote& note) {
    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(kGemsBeforePurchaseKey, note.gemsBefore);
    preferences.SetInt(kGemsAfterPurchaseKey, note.gemsAfter);
    preferences.SetInt(kRuneOfPurchaseKey, note.runeId);
}

void CurrencyManager::ForgetPurchase() {
    Preferences& preferences = Service<Preferences>();
    for (const std::string_view key : {kGemsBeforePurchaseKey, kGemsAfterPurchaseKey, kRuneOfPurchaseKey}) {
        preferences.Remove(key);
    }
}

void CurrencyManager::TakeNotedPrice(const PurchaseNote& note) {
    NotePurchase(note);
    // With 100 gems before and 70 after, this is a change of -30. Gems won since the note was made
    // are kept, as the count isn't simply set to 70.
    UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, std::int64_t{note.gemsAfter} - note.gemsBefore);
    SaveDataNow();
    // From here on, `HasPendingPurchase` holds back other purchases until `OnRecordWritten` sees a
    // save.
    pending = Pending::Unsaved;
}

void CurrencyManager::OnRecordWritten() {
    // An `Unsettled` note stays: its price hasn't been taken, so a written record proves nothing
    // about it.
    if (pending != Pending::Unsaved) return;
    pending = Pending::None;
    ForgetPurchase();
    // Should this fail, the next start finds the price in the save and only drops the note.
    Service<Preferences>().Flush();
}

void CurrencyManager::SettleInterruptedPurchase() {
    Preferences& preferences = Service<Preferences>();
    // One key is enough to count as a note. The missing one is read as -1 below, which fails the
    // test for sense, so half a note is dropped and not charged.
    if (!preferences.Has(kGemsBeforePurchaseKey) && !preferences.Has(kGemsAfterPurchaseKey)) return;
    const std::string rune = preferences.Has(kRuneOfPurchaseKey)
                                 ? fmt::format("rune {}", preferences.GetInt(kRuneOfPurchaseKey))
                                 : std::string{"a rune"};
    GameDataManager& holder = GameDataManager::GetInstance();
    if (!holder.RecordIsFromTheSave) {
        // Settled against a new record, the note would leave the gems in the save when it reads again.
        pending = Pending::Unsettled;
        Log::Warning(
            "The price of {} bought in an earlier run may not be in the save, which was not read; it is "
            "settled at a start that reads it",
            rune);
        return;
    }
    // A reference into the record itself, so assigning to it changes what the next save will hold.
    std::int64_t& gems = holder.PlayerData.PrimaryCurrency;
    const int before = preferences.GetInt(kGemsBeforePurchaseKey, -1),
              after = preferences.GetInt(kGemsAfterPurchaseKey, -1);
    // Take a note of 100 before and 70 after. A save with 100 lacks the price and is set to 70;
    // one with 70 already holds it, and the note goes without a message; one with 85 fits neither
    // and is left alone.
    const bool makesSense = after >= 0 && after < before;
    if (makesSense && gems == before) {
        // Taken in memory whatever happens to the write, so that no later save can hold the gems unpaid.
        gems = after;
        if (!holder.SaveRecord()) {
            pending = Pending::Unsaved;
            Log::Warning(
                "The price of {} is taken now, as the game ended before it was saved, but the save could not "
                "be written; the note of it stays until a save holds the price",
                rune);
            // Leaves before the note is dropped, so the next start can try again if no save
            // succeeds in this run.
            return;
        }
        Log::Info("The price of {} is taken now: the game ended before it was saved", rune);
    } else if (!makesSense) {
        Log::Warning(
            "The note of the last purchase, of {}, makes no sense ({} gems before, {} after); it is dropped "
            "and the save's {} gems are left so",
            rune, before, after, gems);
    } else if (gems != after) {
        Log::Warning("The save holds {} gems, neither the {} before the last purchase nor the {} after; it is left so",
                     gems, before, after);
    }
    // Reached when the price is in the save or the note can't be applied. Keeping it would make a
    // later start judge it against gems that have changed since.
    ForgetPurchase();
    preferences.Flush();
}

void CurrencyManager::StartProcess(Action completeCallback) {
    progress = 0;
    // The holder is made by the step before this one, and must not be made earlier.
    GameDataManager::GetInstance().recordWritten.AddOnce(Bind(*this, &CurrencyManager::OnRecordWritten));
    // Works on the record, so it has to run before the loop below reads the gem count from there.
    // The other way round, the old count would be loaded and the next save would undo the charge.
    SettleInterruptedPurchase();
    for (Currency& currency : currencies) currency.LoadCurrencyCount();
    GrantCoins(startingCoins);
    progress = 1;
    // Comes last, so whoever continues from here finds the counts loaded and the progress at 1.
    completeCallback();
}

}  // namespace Orvane::Valdrost
