/*
 * Builds the points and triangles of boxes, swept profiles, balls and extruded outlines. Points
 * are laid down ring by ring, and JoinRings and CapRing connect them by index, so the order of
 * adding points and the index arithmetic must change together. Ball only makes a profile and
 * leaves the rest to Lathe. Triangles are wound so that the cross product of their edges points
 * outward, which Smooth relies on.
 */
#include "platform/visual/Solid.h"

#include <numeric>

namespace {

// Twice the signed area of the triangle, above 0 when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    // `misses` counts the corners in a row that could not be cut. A full round of them ends the
    // loop, so it stops even when no ear is left.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        const std::size_t tip = (at + 1) % left.size();
        const std::array ear{left[at % left.size()], left[tip], left[(at + 2) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            // A point that coincides with a corner of the ear does not block it, but one on its
            // edge does.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) < 0 || std::ranges::any_of(left, isInside)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + std::ptrdiff_t(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace

Solid Solid::Box(Vec3 size, Vec2 taper, float bevel) {
    constexpr Vec2 kCorners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const Vec2 half = Vec2{size.x, size.z} / 2.0f;
    // Opposite bevels may meet but not cross: a box 0.2 high gets a bevel of 0.1 at most.
    bevel = std::min({bevel, half.x, half.y, size.y / 2});

    Solid box;
    const auto add = [&](Vec2 at, float y, Vec3 normal) {
        at *= glm::mix(Vec2{1}, taper, y / size.y);
        box.points.push_back({at.x, y, at.y});
        if (bevel > 0) box.normals.push_back(normal);
    };
    const auto addCap = [&](float y, Vec3 normal) {
        for (const Vec2 corner : kCorners) add(corner * (half - bevel), y, normal);
    };
    addCap(0, -kUp);
    addCap(size.y, kUp);
    box.CapRing(0, 4, false);
    box.CapRing(4, 4, true);
    if (bevel <= 0) {
        box.JoinRings(0, 4, 4);
        return box;
    }

    // Each face keeps its own normal, so the strips between the faces are shaded as if they were round.
    for (const float y : {bevel, size.y - bevel}) {
        // Points 0 to 7 are the caps. Each ring here adds eight more, two to a side, because
        // neighbouring sides need different normals at the corner they share.
        for (std::size_t side = 0; side < 4; ++side) {
            const Vec2 from = kCorners[side], to = kCorners[(side + 1) % 4], out = (from + to) / 2.0f;
            // A tapered side tilts its normal upward. With a half width of 1, a taper of 0.5 and a
            // height of 1, the side moves in by 0.5, so the normal is (1, 0.5, 0) before it is
            // normalized.
            const float lean = glm::dot(glm::abs(out), half * (1.0f - taper)) / size.y;
            const Vec3 normal = glm::normalize(Vec3{out.x, lean, out.y});
            for (const Vec2 corner : {from, to}) add(corner * (half - bevel) + out * bevel, y, normal);
        }
    }
    box.JoinRings(8, 16, 8);
    // JoinRings has made the sides and the upright corner strips. What remains for each side is a
    // strip to either cap, two triangles each, and one triangle at a bottom and a top corner.
    for (std::uint32_t side = 0; side < 4; ++side) {
        const std::uint32_t next = (side + 1) % 4, low = 8 + 2 * side, high = 16 + 2 * side;
        box.triangles.insert(box.triangles.end(), {{side, low, low + 1},
                                                   {side, low + 1, next},
                                                   {next, low + 1, 8 + 2 * next},
                                                   {4 + side, high + 1, high},
                                                   {4 + side, 4 + next, high + 1},
                                                   {4 + next, 16 + 2 * next, high + 1}});
    }
    return box;
}

Solid Solid::Lathe(std::span<const Vec2> profile, int sides) {
    Solid lathe;
    const auto count = std::uint32_t(sides);
    for (const Vec2 step : profile) {
        for (int side = 0; side < sides; ++side) {
            // The half step puts the first and the last corner evenly about +z, so a face lies
            // there: 4 sides have corners at 135, 225, 315 and 45 degrees.
            const float angle = kPi / 2 + 2 * kPi * (float(side) + 0.5f) / float(sides);
            lathe.points.push_back({step.x * std::cos(angle), step.y, step.x * std::sin(angle)});
        }
    }
    const auto top = std::uint32_t(lathe.points.size()) - count;
    for (std::uint32_t ring = 0; ring < top; ring += count) lathe.JoinRings(ring, ring + count, count);
    lathe.CapRing(0, count, false);
    lathe.CapRing(top, count, true);

    // A ring of radius 0 is one point, and the faces that it flattens go.
    for (auto& triangle : lathe.triangles) {
        for (std::uint32_t& point : triangle) {
            // With 8 sides, points 8 to 15 of a second ring with radius 0 all become 8. Sharing
            // one index also lets Smooth give the tip a single normal.
            if (profile[point / count].x == 0) point -= point % count;
        }
    }
    std::erase_if(lathe.triangles, [](const auto& t) { return t[0] == t[1] || t[1] == t[2] || t[0] == t[2]; });
    return lathe;
}

Solid Solid::Ball(int sides) {
    // 7 sides give 4 bands, and 5 give 3.
    const int bands = std::max(2, (sides + 2) / 2);
    std::vector<Vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * float(band) / float(bands);
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    // Written out, since a computed sine of pi is not exactly 0 and Lathe compares the radius with
    // 0.
    profile.push_back({0, 1});
    return Lathe(profile, sides);
}

Solid Solid::Extrusion(std::vector<Vec2> outline, float depth) {
    const auto count = std::uint32_t(outline.size());
    float area = 0;
    // The sum is twice the signed area. Below 0 the outline runs clockwise, which would turn the
    // sides inward and keep Triangulate from finding ears.
    for (std::size_t i = 0; i < count; ++i) area += Turn(Vec2{0}, outline[i], outline[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(outline);

    Solid solid;
    for (const float z : {depth / 2, -depth / 2}) {
        for (const Vec2 point : outline) solid.points.push_back({point, z});
    }
    solid.JoinRings(0, count, count);
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // The back repeats the front's triangle with two corners swapped, so that it faces the
        // other way.
        solid.triangles.insert(solid.triangles.end(), {{a, b, c}, {count + a, count + c, count + b}});
    }
    return solid;
}

std::pair<Vec3, Vec3> Solid::Extremes() const {
    Vec3 low = points.front(), high = low;
    for (const Vec3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

void Solid::Smooth() {
    // Replaces any normals from before, such as those of a bevelled box.
    normals.assign(points.size(), Vec3{0});
    for (const auto& triangle : triangles) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 point = points[triangle[corner]];
            const Vec3 u = NormalizedOrZero(points[triangle[(corner + 1) % 3]] - point);
            const Vec3 v = NormalizedOrZero(points[triangle[(corner + 2) % 3]] - point);
            // Weighted by angle, so that it does not matter how a face was cut into triangles.
            const float angle = std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f));
            // A triangle without area adds nothing, since its cross product is zero.
            normals[triangle[corner]] += NormalizedOrZero(glm::cross(u, v)) * angle;
        }
    }
}

void Solid::JoinRings(std::uint32_t lower, std::uint32_t upper, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        triangles.insert(triangles.end(),
                         {{lower + i, upper + i, upper + next}, {lower + i, upper + next, lower + next}});
    }
}

void Solid::CapRing(std::uint32_t first, std::uint32_t count, bool facesUp) {
    // A fan from the first point, so the ring must be convex: 4 points give 2 triangles.
    for (std::uint32_t i = first + 1; i + 1 < first + count; ++i) {
        triangles.push_back({first, facesUp ? i + 1 : i, facesUp ? i : i + 1});
    }
}
