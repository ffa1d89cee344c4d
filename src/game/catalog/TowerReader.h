#pragma once

#include "game/catalog/ShotDesign.h"
#include "game/catalog/TowerLevelData.h"

namespace Orvane::Valdrost {

/// Reads `content/towers.json`, which must hold every tower type. docs/units.md gives the format.
TowerLevelData ReadTowers(const ContentNode& root, const Assets& assets, const ShotTable& shots);

}  // namespace Orvane::Valdrost
