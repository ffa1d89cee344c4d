#pragma once

#include "game/catalog/Content.h"

namespace Orvane::Valdrost {

/// The stages of the runes and of the talents. The player is led into them once a match has been won, which pays
/// for both; before that they begin only when the player opens those screens unasked.
void BuildMenuTutorial(SceneObject& root, const Content& content);

}  // namespace Orvane::Valdrost
