#pragma once

#include "game/battlefield/GridManagerV2.h"
#include "game/catalog/LevelDataSO.h"

namespace Orvane::Valdrost {

/// The payload of `EVENT_POPULATE_TOWERS`: towers to place for free, each with its tile.
using TowerDictionary = std::vector<std::pair<Tessmoor::GridTileV2*, PreplacedTowerData>>;

/// Sets up the towers that a match begins with: the checkpoint's if there is one, otherwise the arena's own.
class PrePlacedTower final : public Component {
public:
    PrePlacedTower(const Arena& inArena, const TowerLevelData& inTowerLevelData,
                   const Helper::GridSystem::GridManagerV2& inGrid)
        : arena(inArena), towerLevelData(inTowerLevelData), grid(inGrid) {}

private:
    void OnStart() override;

    /// Without those that no player could have placed: a save may hold anything.
    std::vector<PreplacedTowerData> CheckpointTowers() const;
    static void PopulatePreplacedTowers(const TowerDictionary& towers);
    static void UpgradeTowers(const TowerDictionary& towers);

    const Arena& arena;
    const TowerLevelData& towerLevelData;
    const Helper::GridSystem::GridManagerV2& grid;
};

}  // namespace Orvane::Valdrost
