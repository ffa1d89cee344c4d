#pragma once

#include "game/catalog/TowerStat.h"
#include "game/kit/TowerType.h"

#include <vector>

namespace Orvane::Valdrost {

struct TalentInfoSO;

/// A level's numbers with what the player has earned for that type on top: boosts, then runes, then talents.
TowerStat WithBonuses(TowerType type, TowerStat stat);

/// The bought talents for exactly that type, in the order in which they were bought.
std::vector<const TalentInfoSO*> TalentsFor(TowerType type);

}  // namespace Orvane::Valdrost
