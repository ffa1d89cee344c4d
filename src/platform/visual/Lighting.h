#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// One sun, and the light that reaches a face from above and from below whether the sun does or not.
struct Lighting {
    Vec3 towardSun{-0.55f, 0.78f, -0.3f};
    Color sun{0.5f, 0.43f, 0.3f};
    Color sky{0.64f, 0.68f, 0.8f};
    Color bounce{0.56f, 0.5f, 0.54f};
    /// Where nothing is drawn.
    Color background = Color::Hex(0x1b2540);
};
