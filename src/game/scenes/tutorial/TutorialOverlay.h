#pragma once

#include "game/catalog/Content.h"
#include "game/screens/tutorial/UiFTUE.h"

namespace Orvane::Valdrost {

/// The tutorial's veil, hand and speech bubble, over everything else of a scene that has these stages and targets.
UiFTUE& BuildTutorialOverlay(SceneObject& root, const Content& content, std::vector<UiFTUE::Stage> stages,
                             TargetFinders targets);

}  // namespace Orvane::Valdrost
