/*
 * Adds the shared pieces to an object under construction and returns references, so that the
 * caller can wire them into its own components. Figures and bars get a child object, while sounds
 * and bursts go into feedback.
 */
#include "game/scenes/units/UnitParts.h"

#include "game/kit/AudioHandler.h"

namespace Orvane::Valdrost {

Figure AddFigure(SceneObject& parent, const Model& model, const Content& content) {
    SceneObject& object = parent.AddChild(model.name);
    auto& renderer = object.Add<ModelRenderer>(model);
    return {object, renderer, object.Add<Animator>(content.assets->rigs.For(model))};
}

WorldBar& AddBar(SceneObject& parent, float height, WorldBarLook look) {
    constexpr float kHeadroom = 0.7f;
    // A model 2 high gets its bar at 2.7.
    SceneObject& object = parent.AddChild("Bar", kUp * (height + kHeadroom));
    object.SetActive(false);
    return object.Add<WorldBar>(look);
}

void AddSound(FeedbackPlayer& feedback, std::string_view tag) {
    // The step keeps only a view of the tag, not its characters.
    if (!tag.empty()) feedback.Add<CallStep>([tag] { AudioHandler::Play(tag); });
}

FeedbackPlayer& AddBurst(SceneObject& object, const Effect& effect, float scale, Vec3 offset) {
    // Each call adds a player of its own, so a second burst does not join the first one's
    // sequence.
    auto& feedback = object.Add<FeedbackPlayer>();
    feedback.Add<BurstStep>(effect, scale, offset);
    return feedback;
}

}  // namespace Orvane::Valdrost
