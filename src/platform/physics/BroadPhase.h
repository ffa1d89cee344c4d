#pragma once

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

#include <vector>

class Collider;

/// Finds the colliders near a place: a uniform grid over the ground for each layer. The grid repeats, so the world
/// has no edge, and what is far apart may share a cell.
class BroadPhase {
public:
    /// The cells that one collider is filed under.
    struct Place {
        static constexpr int kNowhere = -1;

        int layer = kNowhere;
        Vec2i first{0};
        Vec2i last{-1};

        bool operator==(const Place&) const = default;
    };

    static Place PlaceOf(int layer, const Bounds& bounds);

    void Move(Collider& collider, const Place& from, const Place& to);

    /// Visits at least every collider of the layers that is filed within the bounds, some more than once.
    template <class Visit>
    void ForEachNear(const Bounds& bounds, LayerMask layers, Visit visit) const {
        Place place = PlaceOf(0, bounds);
        LayerMask{layers.bits & usedLayers.bits}.ForEach([&](int layer) {
            place.layer = layer;
            ForEachCell(place, [&](std::size_t cell) {
                for (Collider* collider : cells[cell]) visit(*collider);
            });
        });
    }

private:
    static constexpr float kCellSize = 6;
    static constexpr int kSide = 16;

    template <class Visit>
    static void ForEachCell(const Place& place, Visit visit) {
        for (int z = place.first.y; z <= place.last.y; ++z) {
            for (int x = place.first.x; x <= place.last.x; ++x) {
                visit(std::size_t((place.layer * kSide + (z & (kSide - 1))) * kSide + (x & (kSide - 1))));
            }
        }
    }

    std::vector<std::vector<Collider*>> cells{kLayerCount * kSide * kSide};
    LayerMask usedLayers;
};
