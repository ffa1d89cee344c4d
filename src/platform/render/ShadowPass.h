#pragma once

#include "platform/render/FrameStats.h"
#include "platform/render/Gl.h"
#include "platform/visual/DrawList.h"

/// Draws the sun's depth map. The shadow meshes are so plain that posing them here, into one buffer, costs less
/// than a second draw call for every model would.
class ShadowPass {
public:
    static constexpr int kSize = 768;

    ShadowPass();

    void Draw(const DrawList& list, FrameStats& stats);

    // Of the last draw.
    const GlTexture& Map() const { return map; }
    /// From the world to the map's coordinates and depth, all from -1 to 1.
    const Mat4& SunMatrix() const { return sunMatrix; }
    /// In world units.
    float TexelSize() const { return texelSize; }

private:
    void Aim(const DrawList& list);
    void Gather(const DrawList& list);

    GlProgram program;
    GlTexture map;
    GlFramebuffer framebuffer;
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    Mesh<Vec3> casters;
    Mat4 sunMatrix{1};
    float texelSize = 0;
};
