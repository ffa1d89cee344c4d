#pragma once

#include <string_view>

/// Throws `std::logic_error`.
[[noreturn]] void FailRequirement(std::string_view what);

/// Guards against a programming mistake, in every build. Not for bad input, which is reported and survived.
inline void Require(bool condition, std::string_view what) {
    if (!condition) [[unlikely]]
        FailRequirement(what);
}
