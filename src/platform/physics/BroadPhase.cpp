#include "platform/physics/BroadPhase.h"

#include <cmath>

namespace {

/// A cell gets this much room at once, so that a wave does not allocate all along its way.
constexpr std::size_t kUsualCrowd = 32;

}  // namespace

BroadPhase::Place BroadPhase::PlaceOf(int layer, const Bounds& bounds) {
    const auto cellOf = [](float coordinate) {
        // Written so that a coordinate that is not a number gets a cell too.
        constexpr float kFarthest = 1e7f;
        return int(std::floor((coordinate > -kFarthest ? std::min(coordinate, kFarthest) : -kFarthest) / kCellSize));
    };
    const Vec3 min = bounds.Min();
    const Vec3 max = bounds.Max();
    const Vec2i first{cellOf(min.x), cellOf(min.z)};
    return {layer, first, glm::min(Vec2i{cellOf(max.x), cellOf(max.z)}, first + (kSide - 1))};
}

void BroadPhase::Move(Collider& collider, const Place& from, const Place& to) {
    if (from == to) return;
    ForEachCell(from, [&](std::size_t index) {
        std::vector<Collider*>& cell = cells[index];
        *std::ranges::find(cell, &collider) = cell.back();
        cell.pop_back();
    });
    ForEachCell(to, [&](std::size_t index) {
        cells[index].reserve(kUsualCrowd);
        cells[index].push_back(&collider);
    });
    if (to.layer != Place::kNowhere) usedLayers = usedLayers | LayerMask::Of(to.layer);
}
