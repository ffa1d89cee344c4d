#pragma once

#include "game/kit/AudioHandler.h"
#include "platform/storage/ContentNode.h"

#include <fmt/format.h>
#include <algorithm>

namespace Orvane::Valdrost {

// The kinds of value that many content files have.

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
