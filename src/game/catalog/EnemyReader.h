#pragma once

#include "game/catalog/EnemyDatabase.h"
#include "game/catalog/ShotDesign.h"

namespace Orvane::Valdrost {

/// Reads `content/enemies.json`, which must hold every enemy type. docs/units.md gives the format.
EnemyDatabase ReadEnemies(const ContentNode& root, const Assets& assets, const ShotTable& shots);

}  // namespace Orvane::Valdrost
