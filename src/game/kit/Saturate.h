#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orvane {

/// The nearest `int`: counters stop at their limits instead of overflowing.
constexpr int Saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, std::int64_t b) { return Saturate(a + b); }

}  // namespace Orvane
