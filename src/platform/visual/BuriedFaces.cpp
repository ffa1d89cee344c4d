#include "platform/visual/BuriedFaces.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr float kTolerance = 0.001f;

using Triangle = std::array<std::uint32_t, 3>;

Vec3 NormalOf(const Solid& solid, const Triangle& triangle) {
    const Vec3 corner = solid.points[triangle[0]];
    const Vec3 normal = glm::cross(solid.points[triangle[1]] - corner, solid.points[triangle[2]] - corner);
    return normal == Vec3{0} ? normal : glm::normalize(normal);
}

/// The room behind all the faces of a solid: the whole of a convex one, and the core of any other.
class Hull {
public:
    explicit Hull(const Solid& solid) {
        std::tie(low, high) = solid.Extremes();
        for (const Triangle& triangle : solid.triangles) {
            const Vec3 normal = NormalOf(solid, triangle);
            planes.emplace_back(normal, -glm::dot(normal, solid.points[triangle[0]]));
        }
    }

    bool MayMeet(const Hull& other) const {
        return glm::all(glm::lessThanEqual(glm::max(low, other.low), glm::min(high, other.high) + kTolerance));
    }

    bool Contains(Vec3 point) const {
        const auto isBehind = [point](Vec4 plane) { return glm::dot(plane, Vec4{point, 1}) <= kTolerance; };
        return glm::clamp(point, low - kTolerance, high + kTolerance) == point && std::ranges::all_of(planes, isBehind);
    }

private:
    Vec3 low{0}, high{0};
    std::vector<Vec4> planes;
};

void RemoveInside(Solid& solid, const Hull& hull) {
    std::erase_if(solid.triangles, [&](const Triangle& triangle) {
        // Judged a hair in front of the face, so that one which is flush with the other's skin stays.
        const Vec3 lift = NormalOf(solid, triangle) * (4 * kTolerance);
        return std::ranges::all_of(triangle, [&](std::uint32_t i) { return hull.Contains(solid.points[i] + lift); });
    });
}

}  // namespace

void RemoveBuriedFaces(std::span<PlacedSolid> solids) {
    std::vector<Hull> hulls;
    for (const PlacedSolid& placed : solids) hulls.emplace_back(placed.solid);
    for (std::size_t i = 0; i < solids.size(); ++i) {
        for (std::size_t other = 0; other < solids.size(); ++other) {
            if (other == i || solids[other].part != solids[i].part || !hulls[i].MayMeet(hulls[other])) continue;
            RemoveInside(solids[i].solid, hulls[other]);
        }
    }
}
