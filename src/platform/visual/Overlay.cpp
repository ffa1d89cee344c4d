/*
 * Gathers flat shapes into one triangle mesh. A shape appends its vertices first and then indexes
 * them by their place at the end of the mesh, through JoinPairs for quads and bands and through
 * CloseFan for shapes around a centre, so nothing else may be appended in between. Clear empties
 * the mesh but keeps the cached corners.
 */
#include "platform/visual/Overlay.h"

namespace {

// Two pairs, the left edge and then the right, as JoinPairs expects them.
constexpr Vec2 kQuadCorners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

Vec4 VertexColor(const Paint& paint) {
    const Color color = paint.color;
    // Colour (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0, 0.5) at shine 0, and (0.5, 0.25, 0,
    // 0) at shine 1.
    return Vec4{color.r, color.g, color.b, 1 - paint.shine} * color.a;
}

/// Room for `count` more at the end, to be written: a shape is written in one go rather than item by item.
template <class Item>
Item* Extend(std::vector<Item>& items, std::size_t count) {
    items.resize(items.size() + count);
    // The pointer is good only until the vector grows again.
    return items.data() + (items.size() - count);
}

}  // namespace

void Overlay::Clear() {
    mesh.vertices.clear();
    mesh.indices.clear();
}

void Overlay::Add(Vec3 position, Vec4 color, Vec2 falloff) { mesh.vertices.push_back({position, color, falloff}); }

void Overlay::Quad(Vec3 centre, Vec3 x, Vec3 y, const Paint& paint) {
    const Vec4 color = VertexColor(paint);
    OverlayVertex* vertex = Extend(mesh.vertices, std::size(kQuadCorners));
    // The falloff reaches length 1 at the middle of each edge and is longer at the corners, so a
    // soft quad shows as a round spot.
    for (const Vec2 corner : kQuadCorners) {
        *vertex++ = {centre + x * corner.x + y * corner.y, color, paint.soft ? corner : Vec2{0}};
    }
    JoinPairs();
}

void Overlay::Fan(Vec3 centre, Vec3 x, Vec3 y, std::span<const Vec2> outline, const Paint& paint) {
    const Vec4 color = VertexColor(paint);
    // Taken before Extend changes the size, so it is the index of the centre.
    const auto middle = std::uint32_t(mesh.vertices.size());
    OverlayVertex* vertex = Extend(mesh.vertices, outline.size() + 1);
    *vertex++ = {centre, color, Vec2{0}};
    for (const Vec2 point : outline) *vertex++ = {centre + x * point.x + y * point.y, color, Vec2{0}};
    CloseFan(middle);
}

void Overlay::Disc(Vec3 centre, Vec3 x, Vec3 y, int sides, const Paint& paint) {
    const std::span<const Vec2> around = Corners(sides);
    const Vec4 color = VertexColor(paint);
    const auto middle = std::uint32_t(mesh.vertices.size());
    OverlayVertex* vertex = Extend(mesh.vertices, around.size() + 1);
    *vertex++ = {centre, color, Vec2{0}};
    for (const Vec2 corner : around) *vertex++ = {centre + (x * corner.x + y * corner.y), color, Vec2{0}};
    CloseFan(middle);
}

void Overlay::Band(Vec3 centre, Vec3 x, Vec3 y, int sides, float innerScale, const Paint& inner, const Paint& outer) {
    const std::span<const Vec2> around = Corners(sides);
    if (around.empty()) return;
    const Vec4 innerColor = VertexColor(inner), outerColor = VertexColor(outer);
    // One step past the last corner repeats the first, which closes the band: 6 sides give 7 pairs
    // and 12 triangles.
    for (std::size_t i = 0; i <= around.size(); ++i) {
        const Vec2 cosSin = around[i % around.size()];
        const Vec3 corner = x * cosSin.x + y * cosSin.y;
        Add(centre + corner * innerScale, innerColor);
        Add(centre + corner, outerColor);
        if (i > 0) JoinPairs();
    }
}

void Overlay::Strip(std::span<const Vec3> points, Vec3 facing, float width, const Paint& paint, float tail) {
    // One point has no direction, and the taper below would divide by 0.
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // At the first point `before` is zero, and at the last `after` is, so each end follows its
        // one segment.
        const Vec3 before = NormalizedOrZero(glm::cross(facing, points[i] - points[i > 0 ? i - 1 : 0]));
        const Vec3 after = NormalizedOrZero(glm::cross(facing, points[std::min(i + 1, last)] - points[i]));
        // At a right-angled bend both dot products are about 0.71, so the half width grows by
        // 1.41. The floor of 0.6 limits that growth to about 1.67.
        const Vec3 side = NormalizedOrZero(before + after);
        // A bend is widened so that the band keeps its width, but never into a spike.
        const float mitre = 1 / std::max({glm::dot(side, before), glm::dot(side, after), 0.6f});
        const float taper = std::lerp(1.0f, tail, float(i) / float(last));
        const Vec3 half = side * (width / 2 * mitre * taper);

        Paint faded = paint;
        faded.color.a *= taper;
        const Vec4 color = VertexColor(faded);
        Add(points[i] - half, color, paint.soft ? Vec2{0, -1} : Vec2{0});
        Add(points[i] + half, color, paint.soft ? Vec2{0, 1} : Vec2{0});
        if (i > 0) JoinPairs();
    }
}

void Overlay::JoinPairs() {
    const auto first = std::uint32_t(mesh.vertices.size() - 4);
    // The two triangles share the edge between the second and the third vertex.
    const std::uint32_t pairs[] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
    std::ranges::copy(pairs, Extend(mesh.indices, std::size(pairs)));
}

void Overlay::CloseFan(std::uint32_t centre) {
    const auto end = std::uint32_t(mesh.vertices.size());
    std::uint32_t* index = Extend(mesh.indices, 3 * std::size_t(end - centre - 1));
    // The last triangle wraps to the first outer vertex: a centre at 0 with three around it gives
    // (0, 1, 2), (0, 2, 3), (0, 3, 1).
    for (std::uint32_t i = centre + 1; i < end; ++i) {
        *index++ = centre;
        *index++ = i;
        *index++ = i + 1 < end ? i + 1 : centre + 1;
    }
}

std::span<const Vec2> Overlay::Corners(int sides) {
    if (sides <= 0) return {};
    if (std::size_t(sides) >= corners.size()) corners.resize(std::size_t(sides) + 1);
    std::vector<Vec2>& polygon = corners[std::size_t(sides)];
    // A polygon that is already filled skips this loop.
    for (int i = int(polygon.size()); i < sides; ++i) {
        const float angle = 2 * kPi * float(i) / float(sides);
        polygon.push_back({std::cos(angle), std::sin(angle)});
    }
    return polygon;
}
