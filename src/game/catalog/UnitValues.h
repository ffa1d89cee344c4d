#pragma once

#include "game/kit/AudioHandler.h"
#include "platform/storage/ContentNode.h"

namespace Orvane::Valdrost {

// Checked values of the kinds that towers, shots and enemies all have.

inline float ReadPositive(const ContentNode& node) {
    const auto value = node.As<float>();
    node.Check(value > 0, "must be above 0");
    return value;
}

/// A member that is not negative, and 0 when it is left out.
template <class Number = float>
Number ReadAmount(const ContentNode& node, std::string_view member) {
    const auto value = node.Get(member, Number{0});
    if (value < 0) node[member].Fail("must not be negative");
    return value;
}

/// A member that names a sound, or nothing when it is left out.
inline std::string ReadSoundTag(const ContentNode& node, std::string_view member) {
    auto tag = node.Get(member, std::string{});
    if (!tag.empty() && std::ranges::count(AudioHandler::kAllTags, tag) == 0)
        node[member].Fail("there is no such sound");
    return tag;
}

}  // namespace Orvane::Valdrost
