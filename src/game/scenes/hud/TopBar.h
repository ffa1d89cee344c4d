#pragma once

#include "game/scenes/hud/HudFrame.h"

namespace Orvane::Valdrost {

struct TopBar {
    Pill coins;
    ui::Rect& levelBadge;
    ui::ProgressBar& waveProgress;
    ui::Label& waveText;
};

/// Coins, gems, the king's health and the gear; under them, experience and the waves' progress.
TopBar BuildTopBar(const HudFrame& hud);

}  // namespace Orvane::Valdrost
