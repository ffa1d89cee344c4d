/*
 * Draws flat shapes into an Overlay and checks the vertices and indices that each call appends.
 * Area and counts show whether a shape is covered without gaps or overlaps, the corners show where
 * a polygon starts and which way it turns, and the last vertex shows how a paint ends up in colour
 * and falloff.
 */
#include "platform/visual/Overlay.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// What the triangles added since `firstIndex` cover, each counted once for every time it is covered.
float AreaFrom(const Overlay& overlay, std::size_t firstIndex) {
    const auto& [vertices, indices] = overlay.Triangles();
    float area = 0;
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        // Looking vertices up with at() makes an index past the end throw instead of reading stray
        // memory.
        const Vec3 a = vertices.at(indices[i]).position, b = vertices.at(indices[i + 1]).position,
                   c = vertices.at(indices[i + 2]).position;
        area += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    return area;
}

TEST(Overlay, EachShapeIsCoveredByItsTrianglesOnceWhateverCameBefore) {
    constexpr Vec3 kAt{5, 0, 3}, kX{1, 0, 0}, kY{0, 0, 1};
    constexpr Vec2 kDiamond[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Paint paint{kWhite};
    // The axes reach from the centre to the edge: a quad on unit axes is 2 by 2, area 4, while a
    // disc of 4 sides is a square with diagonals of 2, area 2. Twice the axes give four times the
    // area, 8. A band with its hole at half the radius keeps 2 - 2 / 4 = 1.5. A disc without sides
    // still adds its centre, but no triangle.
    const struct {
        const char* shape;
        std::function<void(Overlay&)> draw;
        std::size_t vertices, triangles;
        float area;
    } cases[] = {
        {"quad", [&](Overlay& o) { o.Quad(kAt, kX, kY, paint); }, 4, 2, 4},
        {"square", [&](Overlay& o) { o.Disc(kAt, kX, kY, 4, paint); }, 5, 4, 2},
        {"hexagon", [&](Overlay& o) { o.Disc(kAt, kX, kY, 6, paint); }, 7, 6, 3 * std::sqrt(3.0f) / 2},
        {"square again", [&](Overlay& o) { o.Disc(kAt, kX * 2.0f, kY * 2.0f, 4, paint); }, 5, 4, 8},
        {"diamond", [&](Overlay& o) { o.Fan(kAt, kX, kY, kDiamond, paint); }, 5, 4, 2},
        {"square band", [&](Overlay& o) { o.Band(kAt, kX, kY, 4, 0.5f, paint, paint); }, 10, 8, 1.5f},
        {"hexagon band", [&](Overlay& o) { o.Band(kAt, kX, kY, 6, 0, paint, paint); }, 14, 12, 3 * std::sqrt(3.0f) / 2},
        {"no sides", [&](Overlay& o) { o.Disc(kAt, kX, kY, 0, paint); }, 1, 0, 0},
    };
    // One overlay serves the whole table, so that later shapes start at a vertex other than 0.
    Overlay overlay;
    for (const auto& [shape, draw, vertices, triangles, area] : cases) {
        const std::size_t firstVertex = overlay.Triangles().vertices.size();
        const std::size_t firstIndex = overlay.Triangles().indices.size();
        draw(overlay);
        EXPECT_EQ(overlay.Triangles().vertices.size() - firstVertex, vertices) << shape;
        EXPECT_EQ(overlay.Triangles().indices.size() - firstIndex, triangles * 3) << shape;
        EXPECT_NEAR(AreaFrom(overlay, firstIndex), area, 1e-4f) << shape;
        for (std::size_t i = firstIndex; i < overlay.Triangles().indices.size(); ++i) {
            // An index below the shape's first vertex would tie its triangles to a shape drawn
            // earlier.
            EXPECT_GE(overlay.Triangles().indices[i], firstVertex) << shape;
        }
    }
}

TEST(Overlay, ARegularPolygonStartsOnItsXAxisAndTurnsTowardItsY) {
    Overlay overlay;
    overlay.Disc(Vec3{0}, Vec3{2, 0, 0}, Vec3{0, 0, 2}, 8, {kWhite});
    const auto& vertices = overlay.Triangles().vertices;
    ASSERT_EQ(vertices.size(), 9u);
    EXPECT_EQ(vertices[0].position, Vec3{0});
    for (std::size_t i = 0; i < 8; ++i) {
        const float angle = 2 * kPi * float(i) / 8;
        // Vertex 0 is the centre, and corner i comes after it at i * 45 degrees. For i = 2 that is
        // (0, 0, 2), the tip of the second axis.
        const Vec3 corner{2 * std::cos(angle), 0, 2 * std::sin(angle)};
        EXPECT_LT(glm::distance(vertices[i + 1].position, corner), 1e-5f) << i;
    }
}

TEST(Overlay, APaintIsPremultipliedAndOnlyASoftOneFadesTowardTheEdges) {
    const Vec3 line[] = {Vec3{0}, Vec3{4, 0, 0}};
    // The colour (1, 0.5, 0) times its alpha of 0.5 gives (0.5, 0.25, 0), and the shine of 0.5
    // halves the alpha itself to 0.25. As the colour already contains the opacity, fading it to
    // half divides all four channels.
    constexpr Vec4 kPremultiplied{0.5f, 0.25f, 0, 0.25f};
    const struct {
        const char* shape;
        bool soft;
        std::function<void(Overlay&, const Paint&)> draw;
        Vec4 lastColor;
        Vec2 lastFalloff;
    } cases[] = {
        {"soft quad",
         true,
         [](Overlay& o, const Paint& p) { o.Quad(Vec3{0}, kRight, kUp, p); },
         kPremultiplied,
         {1, 1}},
        {"hard quad",
         false,
         [](Overlay& o, const Paint& p) { o.Quad(Vec3{0}, kRight, kUp, p); },
         kPremultiplied,
         {0, 0}},
        // Half as opaque at its end.
        {"soft strip",
         true,
         [&](Overlay& o, const Paint& p) { o.Strip(line, kUp, 1, p, 0.5f); },
         kPremultiplied / 2.0f,
         {0, 1}},
        {"hard strip",
         false,
         [&](Overlay& o, const Paint& p) { o.Strip(line, kUp, 1, p, 0.5f); },
         kPremultiplied / 2.0f,
         {0, 0}},
        {"soft disc",
         true,
         [](Overlay& o, const Paint& p) { o.Disc(Vec3{0}, kRight, kUp, 6, p); },
         kPremultiplied,
         {0, 0}},
    };
    for (const auto& [shape, soft, draw, lastColor, lastFalloff] : cases) {
        Overlay overlay;
        draw(overlay, {.color = {1, 0.5f, 0, 0.5f}, .shine = 0.5f, .soft = soft});
        // The last vertex is a corner of the quad, where a soft falloff is 1 both ways; at the end
        // of a soft strip it is 1 in the second value alone. The soft disc has zeros here, just
        // like the hard shapes.
        const OverlayVertex& last = overlay.Triangles().vertices.back();
        // The numbers are sums of small powers of two, which floats hold exactly, so plain
        // equality will do.
        EXPECT_EQ(last.color, lastColor) << shape;
        EXPECT_EQ(last.falloff, lastFalloff) << shape;
    }
}

}  // namespace
