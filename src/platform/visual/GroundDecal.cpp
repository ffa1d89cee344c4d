/*
 * Draws a ground mark as flat bands and quads in the overlay's ground layer, sized by the radius
 * times the object's world scale in x.
 */
#include "platform/visual/GroundDecal.h"

#include "platform/visual/DrawList.h"

namespace {

constexpr float kLift = 0.12f;
constexpr float kRimWidth = 0.32f;
constexpr int kRoundSides = 56;

}  // namespace

void GroundDecal::Draw(DrawList& list) const {
    const float size = radius * Object().WorldTransform().scale.x;
    if (size <= 0) return;
    Overlay& ground = list.Layer(OverlayLayer::Ground);
    const Vec3 centre = Position() + kUp * kLift, x = kRight * size, z = kForward * size;
    const Color solid = color * material.tint;
    const auto faded = [&](float share) { return Paint{solid.WithAlpha(solid.a * share)}; };
    // The rim keeps its width in world units, so its inner edge is a share of the size: 0.84 at
    // size 2. At 0.32 or less the share is 0 and the rim fills the shape.
    const float inside = std::max(0.0f, 1 - kRimWidth / size);

    switch (shape) {
        case DecalShape::Disc: ground.Band(centre, x, z, kRoundSides, 0.55f, faded(0), faded(0.3f)); [[fallthrough]];
        case DecalShape::Ring: return ground.Band(centre, x, z, kRoundSides, inside, {solid}, {solid});
        case DecalShape::Glow: return ground.Quad(centre, x, z, {solid, 0.4f, true});
        case DecalShape::Square:
            ground.Quad(centre, x, z, faded(0.4f));
            // With four sides, the diagonals as axes put the band's corners on the corners of the
            // square.
            return ground.Band(centre, x + z, z - x, 4, inside, {solid}, {solid});
        case DecalShape::Cross:
            ground.Quad(centre, x + z, (z - x) * 0.18f, {solid});
            return ground.Quad(centre, z - x, (x + z) * 0.18f, {solid});
    }
}
