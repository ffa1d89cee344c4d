#pragma once

#include "game/scenes/hud/HudFrame.h"

namespace Orvane::Valdrost {

// The popups that the match opens by itself. One that is built later lies over those before it.

void BuildSpecialTileIntro(const HudFrame& hud);
void BuildUnlockPopup(const HudFrame& hud);
/// With the manager that draws its offers.
void BuildBoostOffer(const HudFrame& hud);
void BuildGameOver(const HudFrame& hud);

}  // namespace Orvane::Valdrost
