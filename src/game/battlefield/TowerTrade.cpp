/*
 * Deals in placed towers: a deal checks the tower, moves the coins and only then changes the
 * tower, and a sale tells its listeners while the tower object still exists.
 */
#include "game/battlefield/TowerTrade.h"

#include "game/battlefield/GridTileV2.h"
#include "game/progression/Coins.h"
#include "game/progression/CurrencyManager.h"
#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost::TowerTrade {

// Asks both ways: a sold tower may still know its tile, but the tile no longer holds it, so a
// second sale during the delay fails.
bool IsOnField(const TowerBase& tower) { return tower.PlacedGrid() && tower.PlacedGrid()->ContainedTower() == &tower; }

int SellPrice(const TowerBase& tower, const TowerLevelData& table) {
    return table.GetSellingCost(tower.pTowerType(), tower.CurrentLevel());
}

std::optional<int> UpgradePrice(const TowerBase& tower, const TowerLevelData& table) {
    // Levels count from 0: with three entries, level 1 has a price, while at level 2 the sum 2 + 1
    // reaches 3 and gives nothing.
    if (tower.CurrentLevel() + 1 >= table.GetTowerStatsCount(tower.pTowerType())) return std::nullopt;
    return table.GetUpgradeCost(tower.pTowerType(), tower.CurrentLevel());
}

bool Sell(TowerBase& tower, const TowerLevelData& table, float destroyDelay) {
    if (!IsOnField(tower)) return false;
    CurrencyManager::Instance()->GrantCoins(SellPrice(tower, table));
    tower.PlayPlacingFeedback();
    TakeOffField(tower);
    EventController::TriggerEvent(EventID::EVENT_TOWER_SOLD, tower);
    tower.Object().Destroy(destroyDelay);
    return true;
}

bool Upgrade(TowerBase& tower, const TowerLevelData& table) {
    const std::optional<int> price = UpgradePrice(tower, table);
    // The spending comes last, so that no coins leave when another condition fails.
    if (!IsOnField(tower) || !price || !Coins::TrySpend(*price)) return false;
    tower.UpgradeTower(1);
    return true;
}

void TakeOffField(TowerBase& tower) {
    tower.PickUpTower();
    // The tile must be free before the event, as WallMaker then joins the neighbours afresh and
    // must not find this tower.
    tower.PlacedGrid()->RemoveOccupancy();
    EventController::TriggerEvent(EventID::EVENT_REMOVE_WALLS, tower);
}

}  // namespace Orvane::Valdrost::TowerTrade
