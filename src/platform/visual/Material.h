#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

/// How one visual is coloured, on top of its own colours.
struct Material {
    /// Multiplies every colour. Its alpha is the opacity.
    Color tint = kWhite;
    /// Laid over the result as strongly as its alpha says: a hit's flash, a frost's blue.
    Color flash = kClear;
    /// Takes no light and casts no shadow.
    bool unlit = false;
    /// For scenery. Looking up shadows on the many tiny triangles of units would cost more than it shows.
    bool receivesShadows = false;
    /// Stays where it is, as scenery does. The shadow map keeps its depth from frame to frame, and draws it again
    /// only when it moves or changes.
    bool still = false;
    /// Shifts a repeating pattern; 1 is one repeat.
    Vec2 textureOffset{0};

    bool operator==(const Material&) const = default;
};
