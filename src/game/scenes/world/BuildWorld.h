#pragma once

#include "game/catalog/Content.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Valdrost {

/// Adds an arena's scenery under `parent`, which stands at the world's origin: the island as one batch, the sea,
/// the sun, the weather, and the effects on gates and special tiles. None of it takes part in play.
void BuildWorld(SceneObject& parent, const Arena& arena, const Content& content);

/// Makes each level's `DisplayImage` a picture of its island, with the towers that stand there at the start.
void RegisterArenaPictures(const Content& content);

}  // namespace Orvane::Valdrost
