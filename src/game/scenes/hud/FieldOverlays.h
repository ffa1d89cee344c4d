#pragma once

#include "game/kit/ObjectPooler.h"
#include "game/scenes/hud/TopBar.h"

namespace Orvane::Valdrost {

/// What the interface lays over the battle: the bosses' bars, damage numbers, the markers of enemies out of view,
/// and loot on its way to the top bar. Returns the pools that they need.
std::vector<Helper::ObjectPooling::PoolItem> BuildFieldOverlays(const HudFrame& hud, const TopBar& topBar);

}  // namespace Orvane::Valdrost
