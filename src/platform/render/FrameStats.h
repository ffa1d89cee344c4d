#pragma once

#include <cstddef>

/// What one frame asked of the driver.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountDraw(std::size_t indices) {
        ++drawCalls;
        triangles += int(indices / 3);
    }
};
