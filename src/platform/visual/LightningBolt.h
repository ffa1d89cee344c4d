#pragma once

#include "platform/visual/Stroke.h"
#include "platform/visual/Visual.h"

/// A crackling bolt that starts here and ends at `target`.
class LightningBolt final : public Visual {
public:
    /// The bolt ends `inTargetOffset` away from the target, in world axes.
    explicit LightningBolt(Stroke inStroke = {.color = Color::Hex(0x6fd4ff), .width = 0.9f, .glows = true},
                           Vec3 inTargetOffset = Vec3{0})
        : stroke(inStroke), targetOffset(inTargetOffset) {}

    Stroke stroke;
    Vec3 targetOffset;
    /// Without one, nothing shows.
    Handle<SceneObject> target;

    /// Strikes anew, along another zigzag.
    void Initialize();
    void Draw(DrawList& list) const override;

private:
    std::uint32_t seed = 0;
};
