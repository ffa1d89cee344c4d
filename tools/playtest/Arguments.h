#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// What follows a subcommand's name.
struct Arguments {
    std::vector<std::string> words;

    /// The word after an option such as "--player".
    std::optional<std::string> Text(std::string_view option) const;
    /// Throws `std::invalid_argument` when that word is no whole number.
    std::optional<int> Number(std::string_view option) const;
};

}  // namespace Playtest
