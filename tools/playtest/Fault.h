#pragma once

#include "platform/core/Math.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace Playtest {

/// Throws `std::runtime_error` for something that the game must never do. The command adds where it happened.
template <class... Args>
[[noreturn]] void Fault(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error{fmt::vformat(format, fmt::make_format_args(args...))};
}

template <glm::length_t N>
bool IsFinite(glm::vec<N, float> point) {
    return !glm::any(glm::isnan(point)) && !glm::any(glm::isinf(point));
}

}  // namespace Playtest
