#pragma once

#include "game/kit/TileType.h"

#include <vector>

class ContentNode;

namespace Orvane::Valdrost {

struct SpecialTileDataSet {
    TileType tileType = TileType::DEFAULT;
    /// Ice's speed factor, or the health that one pulse gives or takes.
    float EffectValue = 0;
    /// Seconds between pulses.
    float EffectDuration = 0;
};

/// What the special tiles do. A kind without an entry gets zeroes.
struct SpecialTileData {
    std::vector<SpecialTileDataSet> dataSets;

    float GetComponentEffectValue(TileType type) const { return SetOf(type).EffectValue; }
    float GetComponentEffectDuration(TileType type) const { return SetOf(type).EffectDuration; }

private:
    SpecialTileDataSet SetOf(TileType type) const;
};

SpecialTileData ReadSpecialTiles(const ContentNode& node);

}  // namespace Orvane::Valdrost
