#pragma once

#include "game/scenes/hud/HudFrame.h"
#include "game/screens/hud/RefusedDropNotice.h"

namespace Orvane::Valdrost {

/// The line that tells why a dropped tower did not stand, over the field and under the popups.
RefusedDropNotice& BuildRefusedDrop(const HudFrame& hud);

}  // namespace Orvane::Valdrost
