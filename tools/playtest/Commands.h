#pragma once

#include "playtest/Arguments.h"

// The tool's subcommands, each in a file of its own. They return the exit status, or throw to fail with a message.

namespace Playtest {

/// Plays the arenas in order, and prints a line of JSON for each match.
int RunCampaign(const Arguments& arguments);
/// Plays at random under the watchdog, through many launches, and prints a line of JSON with what it got through.
int RunMonkey(const Arguments& arguments);
/// Feeds damaged copies of one stored file to its reader, and plays on from them. `--input` plays one such file.
int RunFuzz(const Arguments& arguments);

/// Writes pictures of every screen, arena and model, and recordings of the sound.
int RunTour(const Arguments& arguments);

}  // namespace Playtest
