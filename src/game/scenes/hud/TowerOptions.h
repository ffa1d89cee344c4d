#pragma once

#include "game/scenes/hud/HudFrame.h"
#include "game/screens/hud/TowerInteractor.h"

namespace Orvane::Valdrost {

struct TowerOptions {
    TowerInteractor& interactor;
    ui::Rect &upgradeButton, &sellButton;
};

/// The panel of a tapped tower: upgrade above the tower, and sell below it, well out of the way.
TowerOptions BuildTowerOptions(const HudFrame& hud);

}  // namespace Orvane::Valdrost
