#pragma once

#include "platform/visual/Stroke.h"
#include "platform/visual/Visual.h"

#include <vector>

/// A line through points in world space that always faces the camera.
class LineRenderer final : public Visual {
public:
    explicit LineRenderer(Stroke inStroke = {}) : stroke(inStroke) {}

    Stroke stroke;
    /// Fewer than two draw nothing.
    std::vector<Vec3> points;

    void Draw(DrawList& list) const override;
};
