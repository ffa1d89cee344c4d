#pragma once

#include "platform/visual/Lighting.h"
#include "platform/visual/Material.h"
#include "platform/visual/Model.h"
#include "platform/visual/Overlay.h"
#include "platform/visual/Stroke.h"
#include "platform/visual/Viewpoint.h"

/// Overlays are drawn in this order, after the models.
enum class OverlayLayer { Ground, Air, OnTop };

/// One frame of the 3D world, as the visuals describe it and the renderer takes it. It is reused from frame to
/// frame, so it stops allocating once it has grown.
class DrawList {
public:
    struct Instance {
        const Model* model;
        Material material;
        /// Into `partMatrices`, which holds one matrix from model to world for each of the model's parts.
        std::size_t firstPart;
    };

    /// Forgets the last frame.
    void Begin(const Viewpoint& inViewpoint, double inTime);

    /// Every part starts at `placement`. The matrices may be changed until the next model is added.
    std::span<Mat4> AddModel(const Model& model, const Mat4& placement, const Material& material = {});

    Overlay& Layer(OverlayLayer layer) { return overlays[std::size_t(layer)]; }
    const Overlay& Layer(OverlayLayer layer) const { return overlays[std::size_t(layer)]; }

    /// The picture's axes in the world.
    Vec3 Right() const { return viewpoint.rotation * kRight; }
    Vec3 Up() const { return viewpoint.rotation * kUp; }
    Vec3 Forward() const { return viewpoint.rotation * kForward; }

    /// A line that faces the camera, with its width and opacity scaled by `tail` at its last point.
    void AddStroke(std::span<const Vec3> points, const Stroke& stroke, Color tint, float tail = 1);

    Viewpoint viewpoint;
    double time = 0;
    Lighting lighting;
    Bounds shadowArea;
    std::vector<Instance> instances;
    std::vector<Mat4> partMatrices;
    /// For a visual's own use while it draws.
    std::vector<Vec3> scratch;

private:
    std::array<Overlay, 3> overlays;
};
