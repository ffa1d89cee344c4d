#pragma once

#include "platform/core/Math.h"

#include <array>
#include <span>
#include <vector>

/// The bare form of one shape of a model: points, and triangles that are clockwise from outside.
struct Solid {
    std::vector<Vec3> points;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    /// One for each point of a solid that is shaded as if it were round; empty for one with flat faces.
    std::vector<Vec3> normals;

    /// Stands on the origin. `taper` scales its top in x and z; `bevel` rounds its edges.
    static Solid Box(Vec3 size, Vec2 taper, float bevel);
    /// A profile of (radius, height) from the bottom up, swept around the y axis and closed at both ends.
    /// One of its sides faces +z.
    static Solid Lathe(std::span<const Vec2> profile, int sides);
    /// Radius 1, centred on the origin.
    static Solid Ball(int sides);
    /// An outline in x and y that does not cross itself, `depth` thick around z = 0.
    static Solid Extrusion(std::vector<Vec2> outline, float depth);

    /// The lowest and the highest corner of its bounds.
    std::pair<Vec3, Vec3> Extremes() const;
    /// Gives each point the average normal of the faces that meet in it.
    void Smooth();

private:
    /// Faces between rings of `count` points each, the lower first, anticlockwise from above.
    void JoinRings(std::uint32_t lower, std::uint32_t upper, std::uint32_t count);
    void CapRing(std::uint32_t first, std::uint32_t count, bool facesUp);
};
