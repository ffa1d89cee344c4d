/*
 * Draws one scaled copy of the model for each stretch between neighbouring control points; fewer
 * than two points draw nothing.
 */
#include "platform/visual/StretchedModel.h"

#include "platform/visual/DrawList.h"

void StretchedModel::Draw(DrawList& list) const {
    const std::span<const Vec3> stops = ControlPoints();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Vec3 way = stops[i] - stops[i - 1];
        if (way == Vec3{0}) continue;
        // A model 2 long on a way of 6 gets a z scale of 3.
        Transform placement{stops[i - 1], LookRotation(way), {1, 1, glm::length(way) / (2 * model.bounds.extents.z)}};
        placement.position = placement.Apply({0, 0, -model.bounds.Min().z});
        list.AddModel(model, placement.Matrix(), material);
    }
}
