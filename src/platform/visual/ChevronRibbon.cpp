/*
 * Rounds the control points into a course held in the list's scratch buffer, lays a flat strip
 * along it and then sets chevrons on top. The chevrons are placed by distance from the end, leg by
 * leg.
 */
#include "platform/visual/ChevronRibbon.h"

#include "platform/visual/DrawList.h"

namespace {

/// Pointing along +y.
constexpr Vec2 kChevron[] = {{0, 0.55f}, {1, -0.25f}, {1, -0.85f}, {0, -0.1f}, {-1, -0.85f}, {-1, -0.25f}};
constexpr int kBendSteps = 4;

/// The way through the points, with each bend replaced by a curve between the middles of its two legs.
void RoundBends(std::span<const Vec3> points, std::vector<Vec3>& course) {
    course.assign(1, points.front());
    const auto add = [&](Vec3 point) {
        // Drops points within 0.01 of the last one, such as the middle that two neighbouring bends
        // share. `DrawChevrons` divides by the length of each leg, so none may be zero.
        if (SquaredDistance(point, course.back()) > 1e-4f) course.push_back(point);
    };
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 corner = points[i], in = (points[i - 1] + corner) / 2.0f, out = (corner + points[i + 1]) / 2.0f;
        if (glm::dot(NormalizedOrZero(corner - in), NormalizedOrZero(out - corner)) > 0.999f) continue;
        for (int step = 0; step <= kBendSteps; ++step) {
            const float t = float(step) / kBendSteps;
            // A quadratic curve: from (1, 0) around the corner (2, 0) to (2, 1), the halfway point
            // is (1.75, 0.25).
            add(glm::mix(glm::mix(in, corner, t), glm::mix(corner, out, t), t));
        }
    }
    add(points.back());
}

}  // namespace

void ChevronRibbon::Draw(DrawList& list) const {
    if (ControlPoints().size() < 2) return;
    RoundBends(ControlPoints(), list.scratch);
    list.Layer(OverlayLayer::Ground).Strip(list.scratch, kUp, look.width, {look.band * material.tint});
    DrawChevrons(list, list.scratch);
}

void ChevronRibbon::DrawChevrons(DrawList& list, std::span<const Vec3> course) const {
    const float halfSize = look.width * 0.3f;
    // Counted back from the end, so that ribbons which run together show the same chevrons.
    float next = glm::fract(-material.textureOffset.x) * look.spacing;
    for (std::size_t i = course.size() - 1; i > 0; --i) {
        const float length = glm::distance(course[i - 1], course[i]);
        const Vec3 ahead = (course[i] - course[i - 1]) / length;
        for (; next < length; next += look.spacing) {
            const Vec3 at = course[i] - ahead * next;
            const float toEnd = std::min(glm::distance(at, course.front()), glm::distance(at, course.back()));
            Color color = look.chevrons * material.tint;
            // Fades a chevron within one spacing of either end, so that it does not pop in or out
            // as the offset wraps.
            color.a *= Clamp01(toEnd / look.spacing);
            list.Layer(OverlayLayer::Ground)
                .Fan(at, glm::cross(kUp, ahead) * halfSize, ahead * halfSize, kChevron, {color});
        }
        // Carries the remainder into the next leg, which keeps the spacing even across bends.
        next -= length;
    }
}
