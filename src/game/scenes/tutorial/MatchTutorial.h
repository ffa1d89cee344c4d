#pragma once

#include "game/scenes/hud/TowerOptions.h"
#include "game/screens/hud/TowerSpawnButton.h"

namespace Orvane::Valdrost {

/// The controls that the match's two stages point at.
struct MatchTargets {
    std::vector<TowerSpawnButton*> cards;
    ui::Rect& coinCounter;
    TowerOptions options;
};

/// The stages of the first match and of the tower options, with the grid blocker. Nothing, unless one is pending.
void BuildMatchTutorial(SceneObject& root, const HudFrame& hud, const MatchTargets& targets);

}  // namespace Orvane::Valdrost
