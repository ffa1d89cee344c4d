#pragma once

#include "game/catalog/RuneDataSO.h"
#include "game/kit/TowerType.h"

namespace Orvane::Valdrost {

/// One rune of the inventory. The default, which holds no rune, stands for an empty slot.
struct PlayerRune {
    std::optional<RuneData> rune;
    /// `None` unless it is equipped.
    TowerType towerType = TowerType::None;
    bool isOwned = false;
    /// Unique across rarities.
    int runeId = 0;
    /// -1 unless it is equipped.
    int slotIndex = -1;
};

/// Every rune there is for this player, owned or not, in groups by rarity.
using RuneInventory = std::vector<std::pair<Rarity, std::vector<PlayerRune>>>;

std::string WriteRuneInventory(const RuneInventory& inventory);

/// Throws `StorageError` unless the text is an inventory that play could have led to, with `maxRunes` slots a tower.
RuneInventory ReadRuneInventory(std::string_view text, int maxRunes);

}  // namespace Orvane::Valdrost
