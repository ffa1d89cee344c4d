#pragma once

#include "game/catalog/Content.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

/// A match in the player's present arena, from its checkpoint if the record holds one.
void BuildGameScene(SceneObject& root, const Content& content);

}  // namespace Orvane::Valdrost
