#pragma once

#include "platform/visual/Visual.h"

enum class DecalShape {
    /// A faint disc with a clear rim: a range.
    Disc,
    Ring,
    /// A soft spot of colour.
    Glow,
    /// A faint square with a clear rim.
    Square,
    Cross
};

/// A flat mark that lies level just above its object. It grows with the object's world scale in x.
class GroundDecal final : public Visual {
public:
    GroundDecal(DecalShape inShape, float inRadius, Color inColor) : shape(inShape), radius(inRadius), color(inColor) {}

    DecalShape shape;
    /// Half the side, for a square or a cross.
    float radius;
    Color color;

    void Draw(DrawList& list) const override;
};
