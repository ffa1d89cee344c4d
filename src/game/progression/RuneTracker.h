#pragma once

#include "game/kit/Singleton.h"
#include "game/progression/RuneInventory.h"

namespace Orvane::Valdrost {

class CurrencyManager;

/// The player's runes: which are owned, and which tower type wears each. Every change is on disk when its call
/// returns. Operations that take a `PlayerRune` take a copy, and change the inventory's own entry.
class RuneTracker final : public Singleton<RuneTracker> {
public:
    static constexpr std::string_view RUNE_PLAYER_DATA_KEY = "RUNE_PLAYER_DATA_KEY";
    /// Where a stored inventory that made no sense is kept; later ones go under this key with "_2", "_3" and so on.
    static constexpr std::string_view kDamagedDataKey = "RUNE_PLAYER_DATA_KEY_DAMAGED";

    explicit RuneTracker(const RuneDataSO& inRuneDataSO) : maxRunes(inRuneDataSO.maxRunes), runeDataSO(inRuneDataSO) {}

    void LoadPlayerData();
    /// A fresh inventory in which nothing is owned.
    void GeneratePlayerRuneData();
    /// False when the preferences could not be written.
    bool SavePlayerRuneTracking() const;

    const RuneInventory& pPlayerRuneCollection() const { return playerRuneCollection; }
    /// Empty when the inventory has no such group.
    std::span<const PlayerRune> RunesOf(Rarity rarity) const;
    /// The number of rarity groups.
    int GetRuneCount() const { return int(playerRuneCollection.size()); }

    /// The runes that the type wears, in inventory order, padded to `maxRunes` with empty records.
    std::vector<PlayerRune> GetRuneDataArr(TowerType towerType) const;
    /// The lowest slot that none of these runes is in, or -1.
    int GetSlotIndex(std::span<const PlayerRune> playerRuneArr) const;
    /// The slot to equip into, or -1.
    int CanEquip(TowerType towerType) const { return GetSlotIndex(GetRuneDataArr(towerType)); }
    /// The summed bonus of the type's runes; the fire interval is a percentage.
    TowerStat GetTowerStatsForTower(TowerType towerType) const;

    void EquipSlotToTower(TowerType towerType, const PlayerRune& playerRune, int index);
    void UnEquipRune(const PlayerRune& playerRune) { EquipSlotToTower(TowerType::None, playerRune, -1); }
    /// Marks it owned, takes `price` gems and raises `EVENT_RUNE_PURCHASED`, once the rune and its price are both
    /// stored. When either cannot be, nothing changes and the result is false; but for a rune that stays bought on
    /// disk, whose price is then taken and stored with the next save. The caller tests the funds.
    bool PurchaseRune(const PlayerRune& playerRune, int price = 0);

    const int maxRunes;

private:
    void OnStart() override { LoadPlayerData(); }
    PlayerRune* FindEntry(const PlayerRune& playerRune);
    static std::string FreeDamagedDataKey();
    enum class Outcome {
        /// Nothing of the purchase is on disk.
        NotStored,
        /// The inventory and the note of the price are, and the price is not in the save.
        NotPaid,
        Paid,
    };
    /// Saves the inventory, and takes `price` gems.
    Outcome SaveWithPrice(CurrencyManager& currencies, int runeId, int price) const;

    const RuneDataSO& runeDataSO;
    RuneInventory playerRuneCollection;
};

}  // namespace Orvane::Valdrost
