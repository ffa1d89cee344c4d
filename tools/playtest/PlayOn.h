#pragma once

#include "playtest/Store.h"
#include "playtest/Tally.h"

namespace Playtest {

/// What a player deep in the game has stored: gems, talents, a checkpoint with towers, runes owned and worn.
std::string SampleOf(Store store);

/// Launches the game with these bytes in one store and samples in the others, and plays under the watchdog: the
/// menu's screens, a rune, a talent, the match from the stored checkpoint, a wave, and another launch.
/// The same bytes give the same play. Throws for a fault.
void PlayOn(Store store, const std::string& bytes, Tally& tally);

}  // namespace Playtest
