/*
 * Declares the maker of projectile templates; the design must outlive them.
 */
#pragma once

#include "game/catalog/ShotDesign.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

ObjectTemplate ShotTemplate(const std::string& tag, const ShotDesign& design);

}  // namespace Orvane::Valdrost
