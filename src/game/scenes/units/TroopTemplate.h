/*
 * Declares the function that makes a troop's template, which keeps references to both arguments.
 */
#pragma once

#include "game/catalog/TowerDesign.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

struct Content;

ObjectTemplate TroopTemplate(const TroopDesign& design, const Content& content);

}  // namespace Orvane::Valdrost
