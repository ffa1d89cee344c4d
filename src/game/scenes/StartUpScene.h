#pragma once

#include "game/catalog/Content.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

/// The scene that stays for the whole run: sound, currencies, the trackers and the loading screen.
void BuildStartUpScene(SceneObject& root, const Content& content);

}  // namespace Orvane::Valdrost
