#include "platform/visual/Overlay.h"

void Overlay::Clear() {
    mesh.vertices.clear();
    mesh.indices.clear();
}

void Overlay::Quad(Vec3 centre, Vec3 x, Vec3 y, const Paint& paint) {
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        Add(centre + x * corner.x + y * corner.y, paint, corner);
    }
    JoinPairs();
}

void Overlay::Fan(Vec3 centre, Vec3 x, Vec3 y, std::span<const Vec2> outline, const Paint& paint) {
    const std::uint32_t middle = Add(centre, paint);
    for (const Vec2 point : outline) Add(centre + x * point.x + y * point.y, paint);
    CloseFan(middle);
}

void Overlay::Disc(Vec3 centre, Vec3 x, Vec3 y, int sides, const Paint& paint) {
    const std::uint32_t middle = Add(centre, paint);
    for (const Vec2 corner : Corners(sides)) Add(centre + (x * corner.x + y * corner.y), paint);
    CloseFan(middle);
}

void Overlay::Band(Vec3 centre, Vec3 x, Vec3 y, int sides, float innerScale, const Paint& inner, const Paint& outer) {
    const std::span<const Vec2> around = Corners(sides);
    if (around.empty()) return;
    for (std::size_t i = 0; i <= around.size(); ++i) {
        const Vec2 cosSin = around[i % around.size()];
        const Vec3 corner = x * cosSin.x + y * cosSin.y;
        Add(centre + corner * innerScale, inner);
        Add(centre + corner, outer);
        if (i > 0) JoinPairs();
    }
}

void Overlay::Strip(std::span<const Vec3> points, Vec3 facing, float width, const Paint& paint, float tail) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = NormalizedOrZero(glm::cross(facing, points[i] - points[i > 0 ? i - 1 : 0]));
        const Vec3 after = NormalizedOrZero(glm::cross(facing, points[std::min(i + 1, last)] - points[i]));
        const Vec3 side = NormalizedOrZero(before + after);
        // A bend is widened so that the band keeps its width, but never into a spike.
        const float mitre = 1 / std::max({glm::dot(side, before), glm::dot(side, after), 0.6f});
        const float taper = std::lerp(1.0f, tail, float(i) / float(last));
        const Vec3 half = side * (width / 2 * mitre * taper);

        Paint faded = paint;
        faded.color.a *= taper;
        Add(points[i] - half, faded, {0, -1});
        Add(points[i] + half, faded, {0, 1});
        if (i > 0) JoinPairs();
    }
}

std::uint32_t Overlay::Add(Vec3 position, const Paint& paint, Vec2 falloff) {
    const Color color = paint.color;
    mesh.vertices.push_back(
        {position, Vec4{color.r, color.g, color.b, 1 - paint.shine} * color.a, paint.soft ? falloff : Vec2{0}});
    return std::uint32_t(mesh.vertices.size() - 1);
}

void Overlay::JoinPairs() {
    const auto first = std::uint32_t(mesh.vertices.size() - 4);
    const std::uint32_t pairs[] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
    std::ranges::copy(pairs, MoreIndices(std::size(pairs)).begin());
}

void Overlay::CloseFan(std::uint32_t centre) {
    const auto end = std::uint32_t(mesh.vertices.size());
    std::uint32_t* out = MoreIndices(3 * std::size_t(end - centre - 1)).data();
    for (std::uint32_t i = centre + 1; i < end; ++i) {
        *out++ = centre;
        *out++ = i;
        *out++ = i + 1 < end ? i + 1 : centre + 1;
    }
}

std::span<std::uint32_t> Overlay::MoreIndices(std::size_t count) {
    mesh.indices.resize(mesh.indices.size() + count);
    return std::span{mesh.indices}.last(count);
}

std::span<const Vec2> Overlay::Corners(int sides) {
    if (sides <= 0) return {};
    if (std::size_t(sides) >= corners.size()) corners.resize(std::size_t(sides) + 1);
    std::vector<Vec2>& polygon = corners[std::size_t(sides)];
    for (int i = int(polygon.size()); i < sides; ++i) {
        const float angle = 2 * kPi * float(i) / float(sides);
        polygon.push_back({std::cos(angle), std::sin(angle)});
    }
    return polygon;
}
