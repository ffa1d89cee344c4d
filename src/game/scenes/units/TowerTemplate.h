/*
 * Declares the function that makes a tower's template from its stats and the content.
 */
#pragma once

#include "game/catalog/TowerLevelData.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

struct Content;

ObjectTemplate TowerTemplate(const TowerStatCollection& entry, const Content& content);

}  // namespace Orvane::Valdrost
