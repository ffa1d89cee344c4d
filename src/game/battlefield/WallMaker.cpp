/*
 * Keeps the wall pieces between towers in step with the grid, driven by two events. A creation
 * joins one tower to its neighbours, then drops the diagonals that this tower has made needless; a
 * removal demolishes the tower's pieces and runs the same joining for each neighbour. Both end
 * towers of a piece are given its WallData, so the record lies with the towers and this class
 * keeps none.
 */
#include "game/battlefield/WallMaker.h"

#include "game/units/towers/TowerBase.h"
#include "platform/visual/Spline.h"

namespace Orvane::Valdrost {
namespace {

// The zero step is left out, so that a tower is not its own neighbour.
constexpr Vec2i kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

Vec2i CellOf(const TowerBase& tower) { return tower.PlacedGrid()->GridID(); }

}  // namespace

void WallMaker::OnEnable() {
    subscriptions.Listen(EventID::EVENT_CREATE_WALL, Bind(*this, &WallMaker::OnCreateWall));
    subscriptions.Listen(EventID::EVENT_REMOVE_WALLS, Bind(*this, &WallMaker::RemoveWalls));
}

void WallMaker::OnCreateWall(EventPayload arg) { CreateWall(arg.As<TowerBase>()); }

void WallMaker::CreateWall(TowerBase& mainTower) {
    const Towers nearby = GetNeighbouringTowers(mainTower);
    BuildWalls(mainTower, nearby);
    RemoveInvalidDiagonalWalls(nearby);
}

void WallMaker::RemoveWalls(EventPayload arg) {
    const auto& tower = arg.As<TowerBase>();
    // Loops over a copy, because Demolish takes walls out of the tower's own list.
    for (const WallData& wall : std::vector{tower.GetWallData()}) Demolish(wall);
    // The corners that it closed are open again.
    for (TowerBase* neighbour : GetNeighbouringTowers(tower)) CreateWall(*neighbour);
}

WallMaker::Towers WallMaker::GetNeighbouringTowers(const TowerBase& tower) const {
    Towers towers;
    if (!tower.PlacedGrid()) return towers;
    for (const Vec2i direction : kDirections) {
        if (TowerBase* found = settings.GridManager.GetTowerAt(CellOf(tower) + direction)) towers.push_back(found);
    }
    return towers;
}

// For two towers that touch at a corner, such as (0, 0) and (1, 1), only the cells (1, 0) and (0,
// 1) can hold a common neighbour.
bool WallMaker::HasCommonNeighbours(const TowerBase& towerA, const TowerBase& towerB) const {
    const Towers aroundA = GetNeighbouringTowers(towerA);
    return std::ranges::find_first_of(aroundA, GetNeighbouringTowers(towerB)) != aroundA.end();
}

void WallMaker::BuildWalls(TowerBase& mainTower, const Towers& nearbyTowers) {
    for (TowerBase* other : nearbyTowers) {
        const Vec2i step = CellOf(*other) - CellOf(mainTower);
        if (step.x == 0 || step.y == 0) {
            BuildWall(mainTower, *other, WallType::STRAIGHT);
        } else if (!HasCommonNeighbours(mainTower, *other)) {
            BuildWall(mainTower, *other, WallType::DIAGONAL);
        }
    }
}

void WallMaker::BuildWall(TowerBase& towerA, TowerBase& towerB, WallType wallType) {
    // RemoveWalls joins neighbours again whose other pieces still stand; this keeps those from
    // being doubled.
    if (towerA.CheckWallExist(towerA, towerB, wallType)) return;
    SceneObject& piece = Object().Instantiate(settings.wallPrefab);
    piece.Get<Spline>().SetControlPoints(
        std::array{towerA.Position() + settings.TowerOffset, towerB.Position() + settings.TowerOffset});

    const WallData wall{wallType, towerA, towerB, piece};
    towerA.AddWallData(wall);
    towerB.AddWallData(wall);
}

// The neighbours all touch the main tower, so it closes the corner between any two of them. With
// towers at (0, 0) and (1, 1), a new one at (1, 0) has both in its list, and their diagonal goes.
void WallMaker::RemoveInvalidDiagonalWalls(const Towers& neighbors) {
    for (const TowerBase* neighbour : neighbors) {
        for (const WallData& wall : neighbour->GetDiagonalWalls()) {
            if (IsCommonTowerPresent(wall, neighbors)) Demolish(wall);
        }
    }
}

bool WallMaker::IsCommonTowerPresent(const WallData& wall, const Towers& neighbors) {
    return std::ranges::count(neighbors, wall.towerBaseA.Get()) > 0 &&
           std::ranges::count(neighbors, wall.towerBaseB.Get()) > 0;
}

// Either end may be gone already. The reset comes last, so that both ends are handed the wall with
// its values intact.
void WallMaker::Demolish(WallData wall) {
    for (const Handle<TowerBase>& end : {wall.towerBaseA, wall.towerBaseB}) {
        if (end) end->RemoveWallData(wall);
    }
    wall.ResetWallData();
}

}  // namespace Orvane::Valdrost
