#pragma once

#include "platform/visual/Visual.h"

#include <span>
#include <vector>

/// Something drawn along control points in world space: a `ChevronRibbon` or a `StretchedModel`.
class Spline : public Visual {
public:
    std::span<const Vec3> ControlPoints() const { return points; }
    void SetControlPoints(std::span<const Vec3> value) { points.assign(value.begin(), value.end()); }

private:
    std::vector<Vec3> points;
};
