#pragma once

#include "game/catalog/Content.h"

namespace Orvane::Valdrost {

/// Registers the game's scenes with the host's world and opens the first. `content` must outlive the host.
void StartGame(const Content& content);

}  // namespace Orvane::Valdrost
