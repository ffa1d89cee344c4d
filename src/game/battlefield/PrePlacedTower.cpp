/*
 * Pairs each starting tower with its tile, has the towers placed through `EVENT_POPULATE_TOWERS`,
 * and then raises their levels. The upgrade finds a tower through its tile, so it has to come
 * after the placing.
 */
#include "game/battlefield/PrePlacedTower.h"

#include "game/save/GameDataManager.h"
#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

void PrePlacedTower::OnStart() {
    TowerDictionary towers;
    for (const auto& tower : PlayerRecord().LastWaveData.HasCheckpoint() ? CheckpointTowers() : arena.towers) {
        towers.emplace_back(grid.GetTileAt(tower.cell), tower);
    }
    PopulatePreplacedTowers(towers);
    UpgradeTowers(towers);
}

std::vector<PreplacedTowerData> PrePlacedTower::CheckpointTowers() const {
    std::vector<PreplacedTowerData> towers;
    for (const auto& [cell, type, levelIndex] : PlayerRecord().LastWaveData.PlacedTower) {
        if (type == TowerType::King || !towerLevelData.Find(type)) continue;
        // Each entry is judged along with those accepted so far, so the order in the save matters.
        if (!arena.IsFree(cell, towers)) continue;
        // A type with 3 sets of stats allows levels 0 to 2: a saved 7 becomes 2, and -1 becomes 0.
        towers.push_back({cell, type, std::clamp(levelIndex, 0, towerLevelData.GetTowerStatsCount(type) - 1)});
        // The tower is added first so that the routes are tested with it in place.
        if (!arena.AreRoutesOpen(towers)) towers.pop_back();
    }
    return towers;
}

void PrePlacedTower::PopulatePreplacedTowers(const TowerDictionary& towers) {
    EventController::TriggerEvent(EventID::EVENT_POPULATE_TOWERS, towers);
}

void PrePlacedTower::UpgradeTowers(const TowerDictionary& towers) {
    for (const auto& [tile, data] : towers) {
        TowerBase* tower = tile->ContainedTower();
        if (tower && data.TowerLevelIndex > 0) tower->UpgradeTower(data.TowerLevelIndex);
    }
}

}  // namespace Orvane::Valdrost
