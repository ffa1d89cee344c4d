#pragma once

#include "platform/visual/Model.h"
#include "platform/visual/Spline.h"

/// A model stretched along its z axis from each control point to the next.
class StretchedModel final : public Spline {
public:
    explicit StretchedModel(const Model& inModel) : model(inModel) {}

    void Draw(DrawList& list) const override;

private:
    const Model& model;
};
