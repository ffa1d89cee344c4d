#include "game/scenes/units/UnitParts.h"

#include "game/kit/AudioManager.h"

namespace Orvane::Valdrost {

Figure AddFigure(SceneObject& parent, const Model& model, const Content& content) {
    SceneObject& object = parent.AddChild(model.name);
    auto& renderer = object.Add<ModelRenderer>(model);
    return {object, renderer, object.Add<Animator>(content.assets->rigs.For(model))};
}

WorldBar& AddBar(SceneObject& parent, float height, WorldBarLook look) {
    constexpr float kHeadroom = 0.7f;
    SceneObject& object = parent.AddChild("Bar", kUp * (height + kHeadroom));
    object.SetActive(false);
    return object.Add<WorldBar>(look);
}

void AddSound(FeedbackPlayer& feedback, const std::string& tag) {
    if (tag.empty()) return;
    feedback.Add<CallStep>([tag] {
        if (auto* audio = Helper::AudioManagement::AudioManager::Instance()) audio->PlayWithTag(tag, false, 0, false);
    });
}

FeedbackPlayer& AddBurst(SceneObject& object, const Effect& effect, float scale, Vec3 offset) {
    auto& feedback = object.Add<FeedbackPlayer>();
    feedback.Add<BurstStep>(effect, scale, offset);
    return feedback;
}

}  // namespace Orvane::Valdrost
