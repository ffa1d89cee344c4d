/*
 * Lays the tutorial's blocker over the field with its opening on a tile where a wall may stand.
 * The blocker starts lowered and goes up only for a step that asks for it. Progress events place
 * it anew, and one without a payload lowers it.
 */
#include "game/screens/tutorial/FTUE_GridBlocker.h"

#include "game/battlefield/GridManagerV2.h"
#include "game/progression/FTUEController.h"
#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

std::optional<Vec3> FTUE_GridBlocker::Opening() const {
    return gridBlocker.IsActive() ? std::optional{gridBlocker.Position()} : std::nullopt;
}

void FTUE_GridBlocker::OnEnable() {
    subscriptions.Listen(EventID::EVENT_FTUE_PROGRESS, Bind(*this, &FTUE_GridBlocker::HandleFTUEProgress));
}

void FTUE_GridBlocker::TryStartFTUE() {
    ToggleBlocker(false);
    if (!FTUEController::Instance()->IsFTUEStageComplete(FTUEData::kFirstMatchStage)) Init();
}

void FTUE_GridBlocker::Init() {
    const FTUEData::FTUELevelData& step = FTUEController::Instance()->GetCurrentFTUELevelData();
    // The step's position is an offset from the point halfway between the first gate and the king.
    const Vec3 halfway = (arena.map.PositionOf(arena.map.gates.front()) + arena.map.PositionOf(arena.map.king)) / 2.0f;
    const auto opening = step.EnableGridBlocker ? FreeTileNear(halfway + step.GridBlockerPosition) : std::nullopt;
    if (opening) gridBlocker.SetPosition(*opening);
    // Without a fitting tile the blocker stays down.
    ToggleBlocker(opening.has_value());
}

// Tries the free tiles from the nearest outwards, and takes the first where a wall added to the
// standing towers leaves the routes open.
std::optional<Vec3> FTUE_GridBlocker::FreeTileNear(Vec3 point) const {
    std::vector<PreplacedTowerData> standing;
    std::vector<const Tessmoor::GridTileV2*> free;
    for (const Tessmoor::GridTileV2* tile : Helper::GridSystem::GridManagerV2::Instance()->Tiles()) {
        if (tile->ContainedTower()) standing.push_back({tile->GridID(), tile->ContainedTower()->pTowerType()});
        if (tile->IsAvailable()) free.push_back(tile);
    }
    std::ranges::stable_sort(free, {}, [point](const auto* tile) { return SquaredDistance(tile->Position(), point); });
    for (const Tessmoor::GridTileV2* tile : free) {
        standing.push_back({tile->GridID(), TowerType::Wall});
        if (arena.AreRoutesOpen(standing)) return arena.map.PositionOf(tile->GridID());
        // Takes the trial wall back, so that each tile is judged alone.
        standing.pop_back();
    }
    return std::nullopt;
}

}  // namespace Orvane::Valdrost
