#pragma once

#include "playtest/Arguments.h"

namespace Playtest {

/// One subcommand of the tool: the words and options it takes, how to say so, and what runs it.
struct Command {
    std::string_view name;
    std::span<const std::string_view> words;
    std::span<const Option> options;
    std::string_view usage;
    /// Returns the exit status, or throws to fail with a message.
    int (*run)(const Arguments&);
};

/// Runs the command that the first word names, with the rest, and returns the exit status. A command line that the
/// command cannot take runs nothing and gives 2, with the usage on standard error; "--help" anywhere runs nothing
/// and prints the usage; a command that fails gives 1, with its message.
int RunCommandLine(std::span<const Command> commands, std::span<const std::string> words);

}  // namespace Playtest
