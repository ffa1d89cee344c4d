#pragma once

#include "platform/core/Math.h"
#include "platform/host/WindowlessHost.h"

#include <string>

/// The legs of the tour. Each writes its files into `directory`, and prints their names.
namespace Playtest::Tour {

/// Every screen, popup and tutorial step, on the screen that a window of that size gives the game.
void PhotographScreens(const std::string& directory, Vec2i windowSize, Vec2i screenSize);
/// What the screens say in the moments that test them: prices out of reach, refusals once read, the king's fall,
/// a busy field. Each picture's name follows `prefix`.
void PhotographDetails(const std::string& prefix, const WindowlessOptions& options);
/// Each arena in mid-battle, and the last one again on a tall screen at its full size.
void PhotographArenas(const std::string& directory);
/// Each arena early in its match, on the screen that a window of that size gives the game.
void PhotographFraming(const std::string& directory, Vec2i windowSize, Vec2i screenSize);
/// A sheet of all towers at all levels, and one of all enemies.
void PhotographModels(const std::string& directory);
/// Each tune played twice, so that its seam is heard, and a busy battle. Fails if any of them clips.
void RecordSound(const std::string& directory);

}  // namespace Playtest::Tour
