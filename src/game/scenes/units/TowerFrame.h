#pragma once

#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

struct Content;

/// Builds what every kind of tower has: its body, a model for each level, its range with the disc that shows it,
/// its health, and the feedback of being placed, raised, hurt and felled.
TowerBase::Settings BuildTowerFrame(SceneObject& tower, const TowerStatCollection& entry, const Content& content);

}  // namespace Orvane::Valdrost
