#pragma once

namespace Orvane::Valdrost {

/// Scene 0 is the analytics service's preload scene, which the game never asks for.
enum class ESceneIndex { EInitScene = 1, EMainMenu = 2, EGameScene = 3 };

}  // namespace Orvane::Valdrost
