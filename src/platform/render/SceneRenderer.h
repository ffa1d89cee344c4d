#pragma once

#include "platform/render/ModelPass.h"
#include "platform/render/OverlayPass.h"
#include "platform/render/RenderTarget.h"

/// Turns a draw list into pixels: the shadow map, the models, then the overlays.
class SceneRenderer {
public:
    SceneRenderer();

    /// Leaves the result in the target's plain buffer, which is bound, with depth testing and culling off.
    /// The `covered` rows at the bottom and the top are left as they are.
    FrameStats Draw(const DrawList& list, const RenderTarget& target, Vec2i covered = Vec2i{0});
    /// Hands the driver all that `Draw` does but the resolve, which is the caller's: `target.Resolve(covered)`.
    /// Until then the driver may still be filling the pixels, and the caller's thread is free for other work.
    FrameStats Submit(const DrawList& list, const RenderTarget& target, Vec2i covered);

private:
    /// How many times wider and taller than the target the world's viewport is.
    int Widening(Vec2i size) const;

    bool drawsInSoftware;
    /// The largest viewport the driver takes.
    Vec2i viewportLimit{0};
    ShadowPass shadows;
    ModelPass models;
    OverlayPass overlays;
};
