#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Playtest {

/// A command line that asks for something the command does not take: the usage follows the message.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// An option that a command takes, always with a value after it.
struct Option {
    std::string_view name;
    bool isNumber = false;
};

/// What follows a subcommand's name, checked against what the command takes.
struct Arguments {
    /// Throws `UsageError` for an option that the command does not know, one without its value or given twice,
    /// a number that is not a whole number, and other words than those that `wordNames` names, one each.
    static Arguments Parse(std::span<const std::string> words, std::span<const Option> options,
                           std::span<const std::string_view> wordNames);

    /// The words that are neither options nor their values, in order.
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> values;

    /// The value after an option such as "--player".
    std::optional<std::string> Text(std::string_view option) const;
    /// Throws `UsageError` when that value is no whole number.
    std::optional<int> Number(std::string_view option) const;
};

}  // namespace Playtest
