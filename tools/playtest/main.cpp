/*
 * Describes the commands in one table, each with its operands, options, usage text and function,
 * and hands it with the user's words to `RunCommandLine`, whose result becomes the exit code.
 */
#include "playtest/CommandLine.h"
#include "playtest/Commands.h"

namespace {

using Playtest::Option;

constexpr std::string_view kDirectory[] = {"DIRECTORY"};
constexpr std::string_view kTarget[] = {"save|preferences|runes"};

// The flag is set on those options whose value is a number in the usage text.
constexpr Option kCampaignOptions[] = {{"--player"}, {"--seed", true}, {"--arena", true}};
constexpr Option kTourOptions[] = {{"--only"}};
constexpr Option kMonkeyOptions[] = {{"--seed", true}, {"--minutes", true}};
constexpr Option kFuzzOptions[] = {{"--seed", true}, {"--seconds", true}, {"--input"}};

// The usage texts repeat the options by hand, so change both together.
constexpr Playtest::Command kCommands[] = {
    {"campaign", {}, kCampaignOptions, "[--player good|naive|idle] [--seed N] [--arena N]", Playtest::RunCampaign},
    {"tour", kDirectory, kTourOptions, "DIRECTORY [--only models|screens|framing|arenas|sound]", Playtest::RunTour},
    {"monkey", {}, kMonkeyOptions, "[--seed N] [--minutes M]", Playtest::RunMonkey},
    {"fuzz", kTarget, kFuzzOptions, "save|preferences|runes [--seed N] [--seconds S] [--input FILE]",
     Playtest::RunFuzz},
};

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's own name.
    const std::vector<std::string> words{argv + 1, argv + argc};
    return Playtest::RunCommandLine(kCommands, words);
}
