/*
 * Groups references to two parts of a built loading screen, which the start-up scene hands to its
 * start-up manager.
 */
#pragma once

#include "game/catalog/Content.h"
#include "game/screens/loading/LoadingSceneUIManager.h"

namespace Orvane::Valdrost {

struct LoadingScreen {
    LoadingSceneUIManager& manager;
    SceneObject& busyIndicator;
};

LoadingScreen BuildLoadingScreen(SceneObject& parent, const Content& content);

}  // namespace Orvane::Valdrost
