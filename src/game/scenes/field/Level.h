#pragma once

#include "game/battlefield/PathManager.h"
#include "game/catalog/Content.h"

namespace Orvane::Valdrost {

/// One arena's battlefield: its scenery and tiles, and what puts the first towers, the walls and the ribbons on it.
void BuildLevel(SceneObject& level, const Arena& arena, const Content& content, Tessmoor::PathManager& paths);

}  // namespace Orvane::Valdrost
