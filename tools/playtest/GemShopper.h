#pragma once

#include "playtest/Hands.h"

#include <map>

namespace Playtest {

/// The coins that have gone into each type so far.
using Spending = std::map<TowerType, int>;

/// In the menu: buys talents and runes, the cheapest first, until the gems run out. Runes go to the types that the
/// player has spent the most on.
void ShopWithGems(Hands& hands, const Content& content, const Spending& spending);

}  // namespace Playtest
