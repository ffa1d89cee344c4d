#pragma once

#include "game/kit/ILoadingEvent.h"
#include "game/progression/Currency.h"
#include "game/progression/MatchStanding.h"
#include "platform/scene/Component.h"

namespace Orvane::Valdrost {

/// Whatever shows the counts at present. It is told of every change.
class IEconomyViewUpdater {
public:
    virtual ~IEconomyViewUpdater() = default;
    virtual void UpdateAppropriateUI(CurrencyType type) = 0;
};

/// The only way to change coins, experience and gems. It refuses nothing: callers test the funds first.
/// It also keeps the player's level within the match, and lasts for the whole run.
class CurrencyManager final : public Component, public ILoadingEvent {
public:
    /// Beside a purchase that is kept in the preferences, until its price is in the save: the gems that the save
    /// held before and must hold after, and the rune bought (absent from the notes of older builds).
    static constexpr std::string_view kGemsBeforePurchaseKey = "GEMS_BEFORE_PURCHASE";
    static constexpr std::string_view kGemsAfterPurchaseKey = "GEMS_AFTER_PURCHASE";
    static constexpr std::string_view kRuneOfPurchaseKey = "RUNE_OF_PURCHASE";

    /// What such a note says.
    struct PurchaseNote {
        int gemsBefore = 0;
        int gemsAfter = 0;
        int runeId = 0;
    };

    explicit CurrencyManager(const EconomyConfig& economy);

    static CurrencyManager* Instance() { return instance.Get(); }

    /// Null for a type without a currency, which counts as 0 and cannot be changed.
    Currency* GetAppropriateCurrency(CurrencyType type);
    int GetCurrencyCount(CurrencyType currencyType);
    bool CheckHasCoinForSink(int cost, CurrencyType currencyType) { return GetCurrencyCount(currencyType) >= cost; }

    /// A change by 0 does nothing at all.
    void UpdateCurrencyCount(CurrencyType currencyType, std::int64_t modifier);
    void GrantCoins(int amount) { UpdateCurrencyCount(CurrencyType::CURRENCY_COIN, amount); }
    /// To 0, and coins on to the starting amount.
    void ResetCurrency(CurrencyType type);
    void ResetStartingCurrency(int coins);

    /// The experience that fills the bar at the present level.
    int p_CurrentXPLimit() const { return currentXPLimit; }
    void ResetXPLimit();
    void CalculateXPLimit();
    /// Raises the level and `EVENT_ON_LEVEL_UP`, and returns the new level.
    int UpdateLevel();
    int CurrentLevel() const { return currentLevel; }
    /// After the match's reset: the level, its limit and the experience as a restart of the wave finds them.
    void TakeUp(const MatchStanding& standing);

    /// A new view redraws everything at once. Null clears it.
    void UpdateViewReferences(Handle<IEconomyViewUpdater> viewUpdater);
    /// Copies every count to where it is kept; see `Currency::SaveCurrencyCount`.
    void SaveDataNow();
    /// Copies the counts and writes the save, which holds the gems; false when it could not be written.
    bool StoreGems();
    /// Takes gems, and keeps them taken only if the save can be written with the new count.
    bool SpendStoredGems(int price);

    /// Whether the preferences hold a note of an earlier purchase whose price the save may still lack. Until that is
    /// settled, no other purchase may write a note of its own.
    bool HasPendingPurchase() const { return pending != Pending::None; }
    /// Puts the note in the preferences, which the next flush writes.
    static void NotePurchase(const PurchaseNote& note);
    /// Takes it out again.
    static void ForgetPurchase();
    /// For a note that is on disk and cannot be taken back: takes its price now, as the next start would, and keeps
    /// the note until a save holds the price.
    void TakeNotedPrice(const PurchaseNote& note);

    void StartProcess(Action completeCallback) override;
    float Progress() override { return progress; }

    /// Gems won since it was last zeroed, which is when a match starts.
    int CurrentRoundGems = 0;

private:
    void OnWake() override;
    void KeepStanding(MatchStanding& standing);
    /// Takes a price that the game died before it could write into the save.
    void SettleInterruptedPurchase();
    /// Drops a note whose price is taken, now that a save holds it.
    void OnRecordWritten();

    enum class Pending {
        None,
        /// The save was not read, so the note waits for a start that reads it.
        Unsettled,
        /// The price is taken in memory, and the note waits for the first save that holds it.
        Unsaved,
    };
    Pending pending = Pending::None;

    static inline Handle<CurrencyManager> instance;

    std::vector<Currency> currencies;
    std::vector<int> xpPerLevelAddition;
    int startingCoins;
    int currentXPLimit = 0;
    int currentLevel = 1;
    float progress = 0;
    Handle<IEconomyViewUpdater> currencyUIHandler;
};

}  // namespace Orvane::Valdrost
