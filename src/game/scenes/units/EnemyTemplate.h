/*
 * Declares the maker of enemy templates; the content must outlive them.
 */
#pragma once

#include "game/kit/EnemyType.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

struct Content;

ObjectTemplate EnemyTemplate(EnemyType type, const Content& content);

}  // namespace Orvane::Valdrost
