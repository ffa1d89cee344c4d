#include "game/progression/RuneTracker.h"

#include "game/kit/EventController.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace Orvane::Valdrost {

void RuneTracker::LoadPlayerData() {
    auto& preferences = Service<Preferences>();
    if (const std::string stored = preferences.GetString(RUNE_PLAYER_DATA_KEY); !stored.empty()) {
        try {
            playerRuneCollection = ReadRuneInventory(stored, maxRunes);
            return;
        } catch (const StorageError& error) {
            Log::Warning("The rune inventory is damaged ({}); it is kept as {}", error.what(), kDamagedDataKey);
            preferences.SetString(kDamagedDataKey, stored);
        }
    }
    GeneratePlayerRuneData();
    SavePlayerRuneTracking();
}

void RuneTracker::GeneratePlayerRuneData() {
    playerRuneCollection.clear();
    int nextId = 0;
    for (const auto& [rarity, runes] : runeDataSO.runeCollection) {
        auto& group = playerRuneCollection.emplace_back(rarity, std::vector<PlayerRune>{}).second;
        for (const RuneData& rune : runes) group.push_back({.rune = rune, .runeId = nextId++});
    }
}

void RuneTracker::SavePlayerRuneTracking() const {
    Service<Preferences>().SetString(RUNE_PLAYER_DATA_KEY, WriteRuneInventory(playerRuneCollection));
    Service<Preferences>().Flush();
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

void RuneTracker::PurchaseRune(const PlayerRune& playerRune) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the argument may be the entry that changes.
    const PlayerRune purchased = playerRune;
    if (PlayerRune* entry = FindEntry(playerRune)) entry->isOwned = true;
    SavePlayerRuneTracking();
    EventController::TriggerEvent(EventID::EVENT_RUNE_PURCHASED, purchased);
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
