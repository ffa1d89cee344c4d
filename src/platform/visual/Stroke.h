#pragma once

#include "platform/core/Color.h"

/// The look of a line, a trail or a bolt.
struct Stroke {
    Color color = kWhite;
    float width = 0.4f;
    /// Gives it a white core and a halo: a beam rather than a painted line.
    bool glows = false;
};
