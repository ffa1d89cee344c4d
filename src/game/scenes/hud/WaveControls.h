#pragma once

#include "game/scenes/hud/TopBar.h"
#include "game/waves/ReplayButtonView.h"

namespace Orvane::Valdrost {

/// The countdown in the field's top left corner, the waves' announcements, and the marks on the gates.
void BuildWaveDisplay(const HudFrame& hud, const TopBar& topBar);

/// The skip and restart buttons, which take turns in the field's top right corner.
ReplayButtonView& BuildWaveButtons(const HudFrame& hud);

}  // namespace Orvane::Valdrost
