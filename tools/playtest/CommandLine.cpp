/*
 * Finds the command that the first word names, parses the rest for it and turns the outcome into
 * an exit status. Parsing happens before the command runs, so a UsageError from there means that
 * nothing was done.
 */
#include "playtest/CommandLine.h"

#include <fmt/core.h>
#include <algorithm>
#include <cstdio>

namespace Playtest {

namespace {

void PrintUsage(std::FILE* stream, const Command& command) {
    fmt::print(stream, "valdrost-playtest {} {}\n", command.name, command.usage);
}

}  // namespace

int RunCommandLine(std::span<const Command> commands, std::span<const std::string> words) {
    const std::string_view name = words.empty() ? "" : std::string_view{words.front()};
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) {
        const bool isHelp = name == "--help";
        if (!isHelp)
            fmt::print(stderr, "{}\n", name.empty() ? "name a command" : fmt::format("there is no command {}", name));
        for (const Command& each : commands) PrintUsage(isHelp ? stdout : stderr, each);
        return isHelp ? 0 : 2;
    }
    const auto rest = words.subspan(1);
    // Looked for before parsing, so help is given even when the other words are wrong.
    if (std::ranges::count(rest, "--help") > 0) {
        PrintUsage(stdout, *command);
        return 0;
    }
    try {
        // The command runs inside the try as well, so a UsageError that it throws itself also
        // prints the usage and gives 2.
        return command->run(Arguments::Parse(rest, command->options, command->words));
    } catch (const UsageError& error) {
        // This handler must come first, since a UsageError is a std::exception too.
        fmt::print(stderr, "{}: {}\n", name, error.what());
        PrintUsage(stderr, *command);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace Playtest
