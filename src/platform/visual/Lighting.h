#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// One sun, and the light that reaches a face from above and from below whether the sun does or not.
struct Lighting {
    Vec3 towardSun{-0.68f, 0.72f, -0.12f};
    Color sun{0.53f, 0.47f, 0.31f};
    Color sky{0.61f, 0.66f, 0.78f};
    Color bounce{0.83f, 0.75f, 0.69f};
    /// Where nothing is drawn.
    Color background = Color::Hex(0x1b2540);
};
