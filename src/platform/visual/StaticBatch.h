#pragma once

#include "platform/visual/Model.h"
#include "platform/visual/Visual.h"

/// Many models that never move, merged into one that costs one draw call.
class StaticBatch final : public Visual {
public:
    /// Merges every enabled, opaque model without a rig on `root` and on its descendants that are switched on,
    /// as they stand now, and disables their renderers.
    static StaticBatch& Combine(SceneObject& root);

    explicit StaticBatch(std::unique_ptr<Model> inMerged) : merged(std::move(inMerged)) {
        material.receivesShadows = true;
        material.still = true;
    }

    void Draw(DrawList& list) const override;

private:
    std::unique_ptr<Model> merged;
};
