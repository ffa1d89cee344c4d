/*
 * Collects one frame: `Begin` empties the lists but keeps their memory, then models and strokes
 * are appended.
 */
#include "platform/visual/DrawList.h"

void DrawList::Begin(const Viewpoint& inViewpoint, double inTime) {
    viewpoint = inViewpoint;
    time = inTime;
    lighting = {};
    shadowArea = {.extents = Vec3{40}};
    instances.clear();
    partMatrices.clear();
    for (Overlay& overlay : overlays) overlay.Clear();
}

std::span<Mat4> DrawList::AddModel(const Model& model, const Mat4& placement, const Material& material) {
    // Recorded before the matrices are added, so the size is the index of the first: models of 3
    // and 2 parts get 0 and 3.
    instances.push_back({&model, material, partMatrices.size()});
    partMatrices.insert(partMatrices.end(), model.parts.size(), placement);
    return std::span{partMatrices}.last(model.parts.size());
}

void DrawList::AddStroke(std::span<const Vec3> points, const Stroke& stroke, Color tint, float tail) {
    Overlay& air = Layer(OverlayLayer::Air);
    const Color color = stroke.color * tint;
    if (!stroke.glows) return air.Strip(points, Forward(), stroke.width, {color}, tail);

    // The wide, soft halo goes in first and the narrow, nearly white core after it.
    air.Strip(points, Forward(), stroke.width * 2.2f, {.color = color, .shine = 0.3f, .soft = true}, tail);
    air.Strip(points, Forward(), stroke.width * 0.35f, {Mix(color, kWhite.WithAlpha(color.a), 0.85f)}, tail);
}
