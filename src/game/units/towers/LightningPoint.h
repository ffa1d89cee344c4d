#pragma once

#include "game/combat/LivingTarget.h"
#include "game/kit/IPoolable.h"

class LightningBolt;

namespace Orvane::Valdrost {

/// One pooled link of a chain of lightning. For a moment both of its ends cling to what they were given; an end
/// whose enemy dies stays where it is.
class LightningPoint final : public Component, public Helper::ObjectPooling::IPoolable {
public:
    static constexpr std::string_view kPoolTag = "LIGHTNING";

    /// The bolt is drawn to `inEnd`, which this moves.
    LightningPoint(LightningBolt& inBolt, SceneObject& inEnd, float inLifeDuration)
        : lighteningScript(inBolt), end(inEnd), lifeDuration(inLifeDuration) {}

    /// A dormant bolt has no length.
    void InitLightning(SceneObject& inTarget, SceneObject& follow, bool isDormant = false);
    void SetFollowOffset(Vec3 offset);
    void ToggleLightning(bool shown);

    void OnInstantiate(EventPayload) override {}
    void ReturnToPool() override;

private:
    void OnFrame(float deltaTime) override;
    void Follow();

    LightningBolt& lighteningScript;
    SceneObject& end;
    float lifeDuration;
    float lifeDelta = 0;
    AimPoint following, target;
    Vec3 followOffset{0};
};

}  // namespace Orvane::Valdrost
