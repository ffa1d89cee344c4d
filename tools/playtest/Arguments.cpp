#include "playtest/Arguments.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Playtest {

std::optional<std::string> Arguments::Text(std::string_view option) const {
    auto word = std::ranges::find(words, option);
    if (word == words.end()) return std::nullopt;
    if (++word == words.end()) throw std::invalid_argument{fmt::format("{} needs a value", option)};
    return *word;
}

std::optional<int> Arguments::Number(std::string_view option) const {
    const auto text = Text(option);
    if (!text) return std::nullopt;
    int number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc{} || stop != end) throw std::invalid_argument{fmt::format("{} needs a number", option)};
    return number;
}

}  // namespace Playtest
