#include "playtest/Commands.h"

#include <fmt/core.h>
#include <cstdio>

namespace {

struct Command {
    std::string_view name, usage;
    int (*run)(const Playtest::Arguments&);
};

constexpr Command kCommands[] = {
    {"campaign", "--player good|naive|idle [--seed N] [--arena N]", Playtest::RunCampaign},
    {"tour", "DIRECTORY [--only models|screens|framing|arenas|sound]", Playtest::RunTour},
    {"monkey", "[--seed N] [--minutes M]", Playtest::RunMonkey},
    {"fuzz", "save|preferences|runes [--seed N] [--seconds S] [--input FILE]", Playtest::RunFuzz},
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        try {
            return command.run(Playtest::Arguments{{argv + 2, argv + argc}});
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", name, error.what());
            return 1;
        }
    }
    for (const Command& command : kCommands)
        fmt::print(stderr, "valdrost-playtest {} {}\n", command.name, command.usage);
    return 2;
}
