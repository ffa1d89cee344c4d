#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

/// Four bytes to a pixel, red first, the top row first.
struct Bitmap {
    Vec2i size{0};
    std::vector<std::uint8_t> pixels;
};
