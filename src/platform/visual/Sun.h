#pragma once

#include "platform/visual/Lighting.h"
#include "platform/visual/Visual.h"

/// Lights the scene that it is in. Shadows fall within `inShadowArea`, which is in world space.
class Sun final : public Visual {
public:
    Sun(const Lighting& inLighting, Bounds inShadowArea) : lighting(inLighting), shadowArea(inShadowArea) {}

    void Draw(DrawList& list) const override;

private:
    Lighting lighting;
    Bounds shadowArea;
};
