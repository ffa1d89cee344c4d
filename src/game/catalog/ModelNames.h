#pragma once

#include "game/kit/EnemyType.h"
#include "game/kit/TowerType.h"

#include <string>

namespace Orvane::Valdrost {

/// "archer_1" for an archer at level index 0.
std::string ModelName(TowerType type, int levelIndex);
/// "enemy_black_knight"
std::string ModelName(EnemyType type);

}  // namespace Orvane::Valdrost
