#pragma once

#include "platform/visual/Model.h"

#include <span>

struct OverlayVertex {
    Vec3 position;
    /// Premultiplied; less alpha than colour adds light.
    Vec4 color;
    /// The colour fades out as the length of this nears 1.
    Vec2 falloff;
};

/// How a shape of an overlay is filled.
struct Paint {
    Color color;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float shine = 0;
    /// Fades toward the edges. For quads and strips.
    bool soft = false;
};

/// Unlit, translucent, two-sided shapes, drawn in the order in which they are added. A shape lies in the plane
/// of the two axes that it is given, whose lengths are its half sizes.
class Overlay {
public:
    const Mesh<OverlayVertex>& Triangles() const { return mesh; }
    void Clear();

    void Quad(Vec3 centre, Vec3 x, Vec3 y, const Paint& paint);
    /// An outline that can all be seen from its centre.
    void Fan(Vec3 centre, Vec3 x, Vec3 y, std::span<const Vec2> outline, const Paint& paint);
    void Disc(Vec3 centre, Vec3 x, Vec3 y, int sides, const Paint& paint);
    /// The band between a regular polygon and a copy of it `innerScale` times as large.
    void Band(Vec3 centre, Vec3 x, Vec3 y, int sides, float innerScale, const Paint& inner, const Paint& outer);
    /// A band along points, lying across `facing`, with its width and opacity scaled by `tail` at the last.
    void Strip(std::span<const Vec3> points, Vec3 facing, float width, const Paint& paint, float tail = 1);

private:
    /// `color` is premultiplied, as the vertices hold it.
    void Add(Vec3 position, Vec4 color, Vec2 falloff = Vec2{0});
    /// Joins the last two pairs of vertices.
    void JoinPairs();
    /// Joins a centre to all the vertices added after it.
    void CloseFan(std::uint32_t centre);
    /// The cosine and sine of each corner of a regular polygon, starting at the x axis.
    std::span<const Vec2> Corners(int sides);

    Mesh<OverlayVertex> mesh;
    /// By the number of sides. Kept from frame to frame, since the sines and cosines cost more than the rest of a disc.
    std::vector<std::vector<Vec2>> corners;
};
