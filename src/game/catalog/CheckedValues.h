#pragma once

#include "game/kit/AudioHandler.h"
#include "platform/storage/ContentNode.h"

#include <fmt/format.h>
#include <algorithm>

namespace Orvane::Valdrost {

// The kinds of value that many content files have.

// The spans that the game can honour for the numbers that many files have; docs/content.md lists them all.
/// A price, a sale, a purse or a drop, in coins or gems.
constexpr int kMostCoins = 1'000'000;
constexpr int kMostGems = 1'000'000;
/// Seconds before something starts: a countdown, a delay. Frame times still count against an hour.
constexpr float kLongestWait = 3600;
/// Seconds that something lasts or repeats after: an interval, a slow, a ribbon.
constexpr float kLongestSpell = 60;
/// A distance or size on the field, where a tile is 5 across.
constexpr float kFarthest = 500;

inline std::string ReadText(const ContentNode& node) { return node.As<std::string>(); }

/// A text with placeholders, which must fit arguments like these.
template <class... Args>
std::string ReadPattern(const ContentNode& node, const Args&... samples) {
    try {
        std::ignore = fmt::vformat(ReadText(node), fmt::make_format_args(samples...));
    } catch (const fmt::format_error& error) {
        node.Fail(fmt::format("its placeholders do not fit: {}", error.what()));
    }
    return ReadText(node);
}

/// A number that is not negative.
template <class Number = float>
Number ReadNonNegative(const ContentNode& node) {
    const auto value = node.As<Number>();
    node.Check(value >= 0, "must not be negative");
    return value;
}

/// A member that is not negative, and 0 when it is left out: for what only some records have.
template <class Number = float>
Number ReadAmount(const ContentNode& node, std::string_view member) {
    const auto found = node.Find(member);
    return found ? ReadNonNegative<Number>(*found) : Number{0};
}

/// A member that names a sound, or nothing when it is left out.
inline std::string ReadSoundTag(const ContentNode& node, std::string_view member) {
    auto tag = node.Get(member, std::string{});
    if (!tag.empty() && std::ranges::count(AudioHandler::kAllTags, tag) == 0)
        node[member].Fail("there is no such sound");
    return tag;
}

}  // namespace Orvane::Valdrost
