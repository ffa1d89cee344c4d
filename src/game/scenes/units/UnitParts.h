#pragma once

#include "game/catalog/Content.h"
#include "game/kit/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FeedbackSteps.h"
#include "platform/physics/LayerMask.h"
#include "platform/visual/ModelRenderer.h"
#include "platform/visual/WorldBar.h"

namespace Orvane::Valdrost {

// The pieces that the templates of towers, troops, shots and enemies have in common.

inline constexpr Color kHitFlash = Color::Hex(0xffffff, 0.75f);
inline constexpr Color kHurtFlash = Color::Hex(0xff4a3c, 0.55f);
inline constexpr float kFlashSeconds = 0.14f;

constexpr LayerMask EnemyLayers(bool withFlyers) {
    return withFlyers ? LayerMask::Of(Layers::kGroundEnemy, Layers::kFlyingEnemy) : LayerMask::Of(Layers::kGroundEnemy);
}

/// A model with its rig, on an object of its own.
struct Figure {
    SceneObject& object;
    ModelRenderer& renderer;
    Animator& animator;
};

Figure AddFigure(SceneObject& parent, const Model& model, const Content& content);

/// A bar, hidden for now, a little above `height`.
WorldBar& AddBar(SceneObject& parent, float height, WorldBarLook look);

/// Does nothing for an empty tag. The tag is a constant or lies in the content.
void AddSound(FeedbackPlayer& feedback, std::string_view tag);

/// A sequence that throws one burst of particles from its object.
FeedbackPlayer& AddBurst(SceneObject& object, const Effect& effect, float scale = 1, Vec3 offset = Vec3{0});

}  // namespace Orvane::Valdrost
