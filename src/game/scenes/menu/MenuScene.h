#pragma once

#include "game/catalog/Content.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

/// The main menu: runes, battle and talents, under one tab bar.
void BuildMenuScene(SceneObject& root, const Content& content);

}  // namespace Orvane::Valdrost
