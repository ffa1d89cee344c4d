#pragma once

#include <optional>

class TowerBase;

namespace Orvane::Valdrost {
struct TowerLevelData;
}

/// Selling and upgrading placed towers. Prices are those of the tower as it is now, and coins move only with the deed.
namespace Orvane::Valdrost::TowerTrade {

/// It stands on a tile: it is not held, sold, fallen or the king.
bool IsOnField(const TowerBase& tower);

int SellPrice(const TowerBase& tower, const TowerLevelData& table);
/// Nothing at its last level.
std::optional<int> UpgradePrice(const TowerBase& tower, const TowerLevelData& table);

/// Pays the player and opens the tile to enemies at once; the tower itself lingers for `destroyDelay`.
/// False, and nothing happens, unless it is on the field.
bool Sell(TowerBase& tower, const TowerLevelData& table, float destroyDelay);
/// False, and nothing happens, unless it is on the field and has a next level that the player can pay for.
bool Upgrade(TowerBase& tower, const TowerLevelData& table);

/// Stops the tower's work, frees its tile and takes its walls away.
void TakeOffField(TowerBase& tower);

}  // namespace Orvane::Valdrost::TowerTrade
