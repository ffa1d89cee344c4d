#pragma once

#include "platform/render/FrameStats.h"
#include "platform/render/Gl.h"
#include "platform/visual/DrawList.h"

/// Draws the decals, lines, particles and bars over the models: one call for each layer.
class OverlayPass {
public:
    OverlayPass();

    void Draw(const DrawList& list, const Mat4& toClip, FrameStats& stats) const;

private:
    void DrawLayer(const Overlay& layer, FrameStats& stats) const;

    GlProgram program;
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
};
