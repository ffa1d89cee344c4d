#pragma once

#include "game/catalog/ArenaMap.h"

#include <array>

namespace Orvane::Valdrost {

inline constexpr float kSeaLevel = -5.5f;

/// A point on the edge of the tiles, from which the rim and the cliff grow outward.
struct CoastPoint {
    Vec3 position;
    /// Level. Shorter than 1 where the coast pinches, longer in a corner.
    Vec3 outward;
    /// How far the ground reaches beyond the tiles here.
    float rimWidth;

    /// `beyondRim` further out than the rim's edge, at a height.
    Vec3 At(float beyondRim, float height) const { return position + outward * (rimWidth + beyondRim) + kUp * height; }
};

/// A stretch of coast, half a tile long. Seen from the sea, it runs from left to right.
using CoastStretch = std::array<CoastPoint, 2>;

/// All the coast of a map, around its holes too. Neighbouring stretches share their points exactly.
std::vector<CoastStretch> TraceCoast(const ArenaMap& map);

/// From -1 to 1, and always the same for one place and one `salt`.
float Wobble(Vec3 place, int salt);

}  // namespace Orvane::Valdrost
