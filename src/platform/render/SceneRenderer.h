#pragma once

#include "platform/render/ModelPass.h"
#include "platform/render/OverlayPass.h"
#include "platform/render/RenderTarget.h"

/// Turns a draw list into pixels: the shadow map, the models, then the overlays.
class SceneRenderer {
public:
    /// Leaves the result in the target's plain buffer, which is bound, with depth testing and culling off.
    /// The `covered` rows at the bottom and the top are left as they are.
    FrameStats Draw(const DrawList& list, const RenderTarget& target, Vec2i covered = Vec2i{0});

private:
    ShadowPass shadows;
    ModelPass models;
    OverlayPass overlays;
};
