/*
 * Runs lists of words through RunCommandLine against a table with one made-up command, and checks
 * the status, both output streams and the values that arrive. Count stands in for a real command
 * and leaves its traces in `runs` and `given`, which the tests read once RunLine has returned.
 */
#include "playtest/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Playtest {
namespace {

using testing::HasSubstr;

/// A command that only counts its runs and keeps what it was given.
int runs = 0;
// RunLine resets the counter but not this, so it means something only when `runs` shows that the
// command ran.
Arguments given;
int Count(const Arguments& arguments) {
    ++runs;
    given = arguments;
    return 0;
}

constexpr std::string_view kTarget[] = {"TARGET"};
// Both options take a value. The `true` asks for a whole number, so --seed refuses "3x" while
// --player takes a name.
constexpr Option kOptions[] = {{"--player"}, {"--seed", true}};
constexpr Command kCommands[] = {{"play", kTarget, kOptions, "TARGET [--player NAME] [--seed N]", Count}};

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunLine(const std::vector<std::string>& words) {
    runs = 0;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunCommandLine(kCommands, words);
    // Fetching the captured text also ends the capture, so both streams must be fetched on every
    // run. The status is taken beforehand, while both are still caught.
    return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, WhatTheCommandCannotTakeIsRefusedWithTheUsageAndRunsNothing) {
    // A word that names an option is not accepted as a value: in "--player --seed 3" the complaint
    // is about --player, not about a player called --seed.
    const struct {
        std::vector<std::string> words;
        const char* complaint;
    } cases[] = {
        {{"play", "a", "--sed", "424242"}, "there is no option --sed"},
        {{"play", "a", "--seed"}, "--seed needs a value"},
        {{"play", "a", "--player", "--seed", "3"}, "--player needs a value"},
        {{"play", "a", "--seed", "3x"}, "--seed needs a whole number, not \"3x\""},
        {{"play", "a", "--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"play"}, "TARGET is missing"},
        {{"play", "a", "b"}, "\"b\" means nothing here"},
        {{"plya", "a"}, "there is no command plya"},
        {{}, "name a command"},
    };
    for (const auto& [words, complaint] : cases) {
        const Outcome outcome = RunLine(words);
        // A refused line gives status 2, and its complaint and usage go to the error stream.
        EXPECT_EQ(outcome.status, 2) << complaint;
        EXPECT_EQ(runs, 0) << complaint;
        EXPECT_THAT(outcome.err, HasSubstr(complaint));
        EXPECT_THAT(outcome.err, HasSubstr("valdrost-playtest play TARGET [--player NAME] [--seed N]"));
    }
}

TEST(CommandLine, HelpAnywhereAfterTheCommandPrintsItsUsageAndRunsNothing) {
    // Help wins even over an option still waiting for its value, as in "--seed --help". It counts
    // as success: status 0, the usage on the standard output and nothing on the error stream.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"play", "--help"},
                                                  {"play", "a", "--seed", "7", "--help"},
                                                  {"play", "--seed", "--help"},
                                                  {"--help"}}) {
        const Outcome outcome = RunLine(words);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(runs, 0);
        EXPECT_THAT(outcome.out, HasSubstr("valdrost-playtest play TARGET"));
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CommandLine, AWellFormedLineRunsTheCommandWithItsValues) {
    // "-4" begins with a dash and is still the value of --seed, and options may stand on either
    // side of the target.
    const Outcome outcome = RunLine({"play", "--seed", "-4", "a", "--player", "good"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(given.words, testing::ElementsAre("a"));
    EXPECT_EQ(given.Number("--seed"), -4);
    EXPECT_EQ(given.Text("--player"), "good");
    // Asking for an option that was not given yields no value rather than an empty text.
    EXPECT_EQ(given.Text("--arena"), std::nullopt);
}

}  // namespace
}  // namespace Playtest
