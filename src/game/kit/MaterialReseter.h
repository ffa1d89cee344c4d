#pragma once

#include "platform/visual/Visual.h"

namespace Orvane::Valdrost {

/// Gives renderers their authored materials back whenever it is enabled, so that a pooled object comes out clean.
class MaterialReseter final : public Component {
public:
    /// The material that the renderer has now is its default.
    void Remember(Visual& renderer) { deafultMats.emplace_back(&renderer, renderer.material); }

    void ResetMaterials() {
        for (const auto& [renderer, material] : deafultMats) renderer->material = material;
    }

private:
    void OnEnable() override { ResetMaterials(); }

    std::vector<std::pair<Visual*, Material>> deafultMats;
};

}  // namespace Orvane::Valdrost
