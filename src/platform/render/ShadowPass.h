#pragma once

#include "platform/render/FrameStats.h"
#include "platform/render/Gl.h"
#include "platform/visual/DrawList.h"

/// Draws the sun's depth map. The shadow meshes are so plain that posing them here, into one buffer, costs less
/// than a second draw call for every model would.
///
/// What never moves has a map of its own, drawn again only when the sun or those casters change. Each frame starts
/// from a copy of it and adds what moves.
class ShadowPass {
public:
    static constexpr int kSize = 768;

    ShadowPass();

    void Draw(const DrawList& list, FrameStats& stats);

    // Of the last draw.
    const GlTexture& Map() const { return map.texture; }
    /// From the world to the map's coordinates and depth, all from -1 to 1.
    const Mat4& SunMatrix() const { return sunMatrix; }
    /// In world units.
    float TexelSize() const { return texelSize; }

private:
    struct DepthMap {
        GlTexture texture;
        GlFramebuffer framebuffer;

        DepthMap();
    };
    /// What the map of the still casters was drawn from.
    struct StillScene {
        Mat4 sunMatrix{0};
        std::vector<Lifetime> models;
        std::vector<Mat4> partMatrices;

        bool operator==(const StillScene&) const = default;
    };

    void Aim(const DrawList& list);
    /// The list's still casters, with the sun as it is now.
    void Describe(const DrawList& list, StillScene& scene) const;
    void Gather(const DrawList& list, bool still);
    /// Draws what was gathered over what the bound map holds.
    void DrawCasters(FrameStats& stats);
    /// Into the bound map.
    void CopyStillMap(FrameStats& stats) const;

    bool drawsInSoftware;
    GlProgram program, copyProgram;
    GlSampler plainDepth;
    DepthMap map, stillMap;
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    Mesh<Vec3> casters;
    /// Where each gathered point falls on the map, in texels from its middle.
    std::vector<Vec2> onMap;
    Mat4 sunMatrix{1};
    float texelSize = 0;
    StillScene stillDrawn, stillNow;
};
