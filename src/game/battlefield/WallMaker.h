#pragma once

#include "game/battlefield/GridManagerV2.h"
#include "game/kit/EventController.h"
#include "game/units/towers/WallData.h"

namespace Orvane::Valdrost {

/// Joins neighbouring towers with pieces of wall: a straight one across each shared side, and a diagonal one across
/// each corner that no third tower closes. The pieces only show what the path graphs know already.
class WallMaker final : public Component {
public:
    struct Settings {
        /// One piece: it carries a `Spline`.
        ObjectTemplate wallPrefab;
        /// From a tower's position to the end of its pieces.
        Vec3 TowerOffset{0};
        const Helper::GridSystem::GridManagerV2& GridManager;
    };

    explicit WallMaker(Settings inSettings) : settings(std::move(inSettings)) {}

private:
    using Towers = std::vector<TowerBase*>;

    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    void OnCreateWall(EventPayload arg);
    void CreateWall(TowerBase& mainTower);
    /// The tower's tile has been freed already.
    void RemoveWalls(EventPayload arg);

    /// Those at its sides first, then those at its corners.
    Towers GetNeighbouringTowers(const TowerBase& tower) const;
    bool HasCommonNeighbours(const TowerBase& towerA, const TowerBase& towerB) const;
    void BuildWalls(TowerBase& mainTower, const Towers& nearbyTowers);
    void BuildWall(TowerBase& towerA, TowerBase& towerB, WallType wallType);
    static void RemoveInvalidDiagonalWalls(const Towers& neighbors);
    static bool IsCommonTowerPresent(const WallData& wall, const Towers& neighbors);
    static void Demolish(WallData wall);

    Settings settings;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
