#pragma once

#include "game/catalog/EnemyCharacterStats.h"
#include "platform/core/Math.h"

namespace Orvane::Valdrost::Enemy {

/// The count on the first line of that type, or 0.
int GetDropCount(const EnemyCharacterStats& stats, LootType lootType);

/// Credits a killed enemy's gems now.
void CreditGems(const EnemyCharacterStats& stats);
/// Sends its coins and its experience flying from `position`. What they credit on arrival is fixed here.
void DropLoot(const EnemyCharacterStats& stats, Vec3 position);

}  // namespace Orvane::Valdrost::Enemy
