#pragma once

#include "game/scenes/hud/HudFrame.h"
#include "game/screens/hud/TowerSpawnButton.h"

namespace Orvane::Valdrost {

/// The tower cards, the two upgrade controls beside them, and the drawer that one of those opens.
/// Returns the cards, of which those on offer are shown when the match starts.
std::vector<TowerSpawnButton*> BuildBottomBar(const HudFrame& hud);

}  // namespace Orvane::Valdrost
