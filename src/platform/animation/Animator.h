#pragma once

#include "platform/animation/Rig.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

/// Plays the states of a rig. It poses the `ModelRenderer` of its own object, if there is one, and whatever it is
/// told to `Drive`. It goes back to the rig's first state whenever it is disabled. A name that the rig does not
/// hold is ignored.
class Animator final : public Component, public IPoser {
public:
    explicit Animator(const Rig& inRig);

    /// 0 freezes it.
    float speed = 1;
    /// Raised with the name of each event that the playing state passes.
    Signal<std::string_view> animationEvent;

    /// Switches to the start of the state at once.
    void Play(std::string_view stateName);
    bool IsPlaying(std::string_view stateName) const { return State().name == stateName; }

    void SetFloat(std::string_view parameter, float value);
    /// Starts the state of that name when the animator next advances. An event that the playing state has
    /// still to raise is raised first, so triggers that come fast lose none.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    /// Hands `apply` the pose of the rig's `target` in every frame in which the animator moves.
    void Drive(std::string target, Delegate<const Pose&> apply);
    /// Poses the object relative to the local transform that it has now.
    void Drive(std::string target, SceneObject& driven);

    Pose PoseOf(std::string_view target) const;
    /// Of a part of the model of the `ModelRenderer` that it poses.
    Pose PoseOfPart(std::size_t part) const override;

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    struct Driver {
        std::string target;
        Delegate<const Pose&> apply;
    };

    void OnAdvance(float deltaTime) override;
    const AnimationState& State() const { return rig.states[state]; }
    /// The playing state's pose, and that of the state blended with it, as `sample(state, progress)` gives them.
    template <class Sample>
    Pose Blended(Sample sample) const;
    void Enter(int newState);
    void TakeTrigger();
    void AdvanceState(float seconds);
    /// False when a listener has changed the state.
    bool RaiseEvents(float from, float to);

    const Rig& rig;
    std::vector<Driver> drivers;
    /// The track of each part of the posed model, by state and then by part, or -1: looked up once rather than by
    /// name in every frame.
    std::vector<int> partTracks;
    std::size_t posedParts = 0;
    int state = 0;
    int triggered = -1;
    /// From 0 to 1 over the state, and over the one blended with it.
    float progress = 0, blendProgress = 0;
    /// The blend parameter, and the weight that follows it smoothly.
    float blendTarget = 0, blendWeight = 0;
    std::uint32_t entries = 0;
};
