#include "game/progression/RuneTracker.h"

#include "game/kit/EventController.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/GameDataManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

#include <fmt/core.h>

namespace Orvane::Valdrost {

void RuneTracker::LoadPlayerData() {
    auto& preferences = Service<Preferences>();
    // A number in the text's place is kept as its digits, as any other inventory that makes no sense.
    const std::string stored = preferences.HoldsText(RUNE_PLAYER_DATA_KEY) || !preferences.Has(RUNE_PLAYER_DATA_KEY)
                                   ? preferences.GetString(RUNE_PLAYER_DATA_KEY)
                                   : std::to_string(preferences.GetInt(RUNE_PLAYER_DATA_KEY));
    if (!stored.empty()) {
        try {
            playerRuneCollection = ReadRuneInventory(stored, maxRunes);
            return;
        } catch (const StorageError& error) {
            const std::string kept = FreeDamagedDataKey();
            Log::Warning("The rune inventory in {} is damaged ({}); it is kept there as {}", preferences.Path(),
                         error.what(), kept);
            preferences.SetString(kept, stored);
        }
    }
    GeneratePlayerRuneData();
    SavePlayerRuneTracking();
}

std::string RuneTracker::FreeDamagedDataKey() {
    std::string key{kDamagedDataKey};
    for (int copy = 2; Service<Preferences>().Has(key); ++copy) key = fmt::format("{}_{}", kDamagedDataKey, copy);
    return key;
}

void RuneTracker::GeneratePlayerRuneData() {
    playerRuneCollection.clear();
    int nextId = 0;
    for (const auto& [rarity, runes] : runeDataSO.runeCollection) {
        auto& group = playerRuneCollection.emplace_back(rarity, std::vector<PlayerRune>{}).second;
        for (const RuneData& rune : runes) group.push_back({.rune = rune, .runeId = nextId++});
    }
}

bool RuneTracker::SavePlayerRuneTracking() const {
    Service<Preferences>().SetString(RUNE_PLAYER_DATA_KEY, WriteRuneInventory(playerRuneCollection));
    return Service<Preferences>().Flush();
}

std::span<const PlayerRune> RuneTracker::RunesOf(Rarity rarity) const {
    const auto found = std::ranges::find(playerRuneCollection, rarity, &RuneInventory::value_type::first);
    if (found == playerRuneCollection.end()) return {};
    return found->second;
}

std::vector<PlayerRune> RuneTracker::GetRuneDataArr(TowerType towerType) const {
    std::vector<PlayerRune> worn;
    for (const auto& [rarity, group] : playerRuneCollection) {
        std::ranges::copy_if(group, std::back_inserter(worn),
                             [&](const PlayerRune& entry) { return entry.towerType == towerType; });
    }
    worn.resize(maxRunes);
    return worn;
}

int RuneTracker::GetSlotIndex(std::span<const PlayerRune> playerRuneArr) const {
    for (int slot = 0; slot < maxRunes; ++slot) {
        const auto isInSlot = [slot](const PlayerRune& entry) { return entry.rune && entry.slotIndex == slot; };
        if (std::ranges::none_of(playerRuneArr, isInSlot)) return slot;
    }
    return -1;
}

TowerStat RuneTracker::GetTowerStatsForTower(TowerType towerType) const {
    TowerStat bonus;
    for (const PlayerRune& entry : GetRuneDataArr(towerType)) {
        if (!entry.rune) continue;
        if (const auto stat = RuneData::StatOf(entry.rune->runeType)) bonus.*stat += entry.rune->GetStatValue();
    }
    return bonus;
}

void RuneTracker::EquipSlotToTower(TowerType towerType, const PlayerRune& playerRune, int index) {
    if (PlayerRune* entry = FindEntry(playerRune)) {
        entry->towerType = towerType;
        entry->slotIndex = index;
    }
    SavePlayerRuneTracking();
}

bool RuneTracker::PurchaseRune(const PlayerRune& playerRune, int price) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the argument may be the entry that changes.
    const PlayerRune purchased = playerRune;
    PlayerRune* entry = FindEntry(playerRune);
    if (!entry) return false;
    const bool wasOwned = std::exchange(entry->isOwned, true);
    CurrencyManager* currencies = price > 0 ? CurrencyManager::Instance() : nullptr;
    Outcome outcome = Outcome::Paid;
    if (currencies) {
        outcome = SaveWithPrice(*currencies, purchased.runeId, price);
    } else if (!SavePlayerRuneTracking()) {
        outcome = Outcome::NotStored;
    }
    if (outcome == Outcome::NotStored) {
        entry->isOwned = wasOwned;
        SavePlayerRuneTracking();
        return false;
    }
    if (outcome == Outcome::NotPaid) {
        entry->isOwned = wasOwned;
        CurrencyManager::ForgetPurchase();
        if (SavePlayerRuneTracking()) return false;
        // The preferences hold the rune as bought, and a note of its price, and cannot be set back: so the purchase
        // stands, and its price is taken now, as the next start would take it.
        entry->isOwned = true;
        Service<Preferences>().SetString(RUNE_PLAYER_DATA_KEY, WriteRuneInventory(playerRuneCollection));
        const int gems = currencies->GetCurrencyCount(CurrencyType::CURRENCY_GEM);
        currencies->TakeNotedPrice({.gemsBefore = gems, .gemsAfter = gems - price, .runeId = purchased.runeId});
        Log::Warning(
            "{} holds rune {} as bought and the save could not be written; its price is taken, and goes into "
            "the next save that can be written",
            Service<Preferences>().Path(), purchased.runeId);
    }
    EventController::TriggerEvent(EventID::EVENT_RUNE_PURCHASED, purchased);
    return true;
}

RuneTracker::Outcome RuneTracker::SaveWithPrice(CurrencyManager& currencies, int runeId, int price) const {
    // The save is written first with the gems as they are, which also puts in it the price of an earlier purchase
    // that is taken and not yet saved.
    if (!currencies.StoreGems()) return Outcome::NotStored;
    if (currencies.HasPendingPurchase()) {
        Log::Warning("Rune {} is not bought: an earlier purchase is still to be settled against the save", runeId);
        return Outcome::NotStored;
    }
    // The inventory and a note of what the save's gems become reach the disk in one write, and the price the save
    // in the next. Should the game die in between, the next start finds the note and takes the price then.
    const int gems = currencies.GetCurrencyCount(CurrencyType::CURRENCY_GEM);
    CurrencyManager::NotePurchase({.gemsBefore = gems, .gemsAfter = gems - price, .runeId = runeId});
    if (!SavePlayerRuneTracking()) {
        CurrencyManager::ForgetPurchase();
        return Outcome::NotStored;
    }
    if (!currencies.SpendStoredGems(price)) return Outcome::NotPaid;
    CurrencyManager::ForgetPurchase();
    // Should the note stay on disk, the next start finds the save paid already and only drops it.
    Service<Preferences>().Flush();
    return Outcome::Paid;
}

PlayerRune* RuneTracker::FindEntry(const PlayerRune& playerRune) {
    for (auto& [rarity, group] : playerRuneCollection) {
        if (!playerRune.rune || playerRune.rune->rarity != rarity) continue;
        const auto found = std::ranges::find(group, playerRune.runeId, &PlayerRune::runeId);
        if (found != group.end()) return &*found;
    }
    return nullptr;
}

}  // namespace Orvane::Valdrost
