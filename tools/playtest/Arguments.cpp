/*
 * Splits a subcommand's words into bare words and option values, and checks them against what the
 * command takes. Parsing stops at the first mistake with a UsageError. The lookups then find
 * values by option name, and give nothing for an option that was left out.
 */
#include "playtest/Arguments.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>

namespace Playtest {

namespace {

bool IsOption(std::string_view word) { return word.starts_with("--"); }

// The number must use up the whole text: "12" and "-3" pass, while "12x", "+5", an empty text and
// a number too large for an int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return number;
}

}  // namespace

Arguments Arguments::Parse(std::span<const std::string> words, std::span<const Option> options,
                           std::span<const std::string_view> wordNames) {
    Arguments arguments;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (!IsOption(word)) {
            arguments.words.push_back(word);
            continue;
        }
        const auto option = std::ranges::find(options, std::string_view{word}, &Option::name);
        if (option == options.end()) throw UsageError{fmt::format("there is no option {}", word)};
        // A word with two dashes is not taken as a value, so "--seed --arena 2" fails at --seed. A
        // negative number has one dash and passes.
        if (at + 1 == words.size() || IsOption(words[at + 1])) throw UsageError{fmt::format("{} needs a value", word)};
        const std::string& value = words[++at];
        if (option->isNumber && !WholeNumber(value)) {
            throw UsageError{fmt::format("{} needs a whole number, not \"{}\"", word, value)};
        }
        // The map refuses a second entry for the same option, which shows the repeat.
        if (!arguments.values.emplace(word, value).second) throw UsageError{fmt::format("{} is given twice", word)};
    }
    if (arguments.words.size() > wordNames.size()) {
        throw UsageError{fmt::format("\"{}\" means nothing here", arguments.words[wordNames.size()])};
    }
    if (arguments.words.size() < wordNames.size()) {
        throw UsageError{fmt::format("{} is missing", wordNames[arguments.words.size()])};
    }
    return arguments;
}

std::optional<std::string> Arguments::Text(std::string_view option) const {
    const auto found = values.find(option);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::optional<int> Arguments::Number(std::string_view option) const {
    const auto text = Text(option);
    if (!text) return std::nullopt;
    const auto number = WholeNumber(*text);
    // Parse checks only the options marked as numbers, so others are checked here.
    if (!number) throw UsageError{fmt::format("{} needs a whole number, not \"{}\"", option, *text)};
    return number;
}

}  // namespace Playtest
