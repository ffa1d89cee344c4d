/*
 * Moves a rig's state machine forward and turns its current state into poses. A frame first takes
 * a waiting trigger, then advances progress and blend, raising events on the way, and finally
 * hands poses to the drivers; the renderer asks for its parts' poses through `PoseOfPart`.
 * Listeners may switch state in the middle of this, which `entries` makes visible to the code that
 * raised the event.
 */
#include "platform/animation/Animator.h"

#include "platform/visual/ModelRenderer.h"

namespace {

/// A walk starts and stops over this long, though its parameter jumps.
constexpr float kBlendSeconds = 0.15f;

}  // namespace

Animator::Animator(const Rig& inRig) : rig(inRig) { SetPhase(Phase::Animators, true); }

void Animator::Play(std::string_view stateName) {
    if (const int found = rig.FindState(stateName); found >= 0) Enter(found);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // A single blend target serves the whole rig, and the parameter's name only has to match one
    // of its states.
    const auto blending = std::ranges::find(rig.states, parameter, &AnimationState::blendParameter);
    if (blending != rig.states.end()) blendTarget = Clamp01(value);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const int found = rig.FindState(trigger); found >= 0) triggered = found;
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (triggered == rig.FindState(trigger)) triggered = -1;
}

void Animator::Drive(std::string target, Delegate<const Pose&> apply) {
    drivers.push_back({std::move(target), std::move(apply)});
}

void Animator::Drive(std::string target, SceneObject& driven) {
    // The rest transform is captured once and each pose is applied to it, so offsets do not pile
    // up from frame to frame.
    Drive(std::move(target), Bind(driven, [&driven, rest = driven.LocalTransform()](const Pose& pose) {
              driven.SetLocalTransform(
                  {rest.position + pose.move, rest.rotation * EulerRotation(pose.turn), rest.scale * pose.scale});
          }));
}

template <class Sample>
Pose Animator::Blended(Sample sample) const {
    const AnimationState& playing = State();
    // At either end of the blend a single sample is enough, so the second one is skipped.
    if (playing.blendWith < 0 || blendWeight == 0) return sample(state, progress);
    const Pose other = sample(playing.blendWith, blendProgress);
    if (blendWeight == 1) return other;
    const Pose own = sample(state, progress);
    return {glm::mix(own.move, other.move, blendWeight), glm::mix(own.turn, other.turn, blendWeight),
            glm::mix(own.scale, other.scale, blendWeight), std::lerp(own.alpha, other.alpha, blendWeight)};
}

Pose Animator::PoseOf(std::string_view target) const {
    return Blended([&](int index, float at) { return rig.states[std::size_t(index)].Sample(target, at); });
}

Pose Animator::PoseOfPart(std::size_t part) const {
    if (part >= posedParts) return {};
    return Blended([&](int index, float at) {
        // One row per state: with 3 parts, part 1 of state 2 is at 2 * 3 + 1 = 7.
        const int track = partTracks[std::size_t(index) * posedParts + part];
        return track < 0 ? Pose{} : rig.states[std::size_t(index)].tracks[std::size_t(track)].Sample(at);
    });
}

void Animator::OnWake() {
    auto* renderer = Object().Find<ModelRenderer>();
    if (!renderer) return;
    const std::vector<Model::Part>& parts = renderer->GetModel().parts;
    partTracks.clear();
    for (const AnimationState& each : rig.states) {
        for (const Model::Part& part : parts) partTracks.push_back(each.FindTrack(part.name));
    }
    posedParts = parts.size();
    renderer->SetPoser(this);
}

void Animator::OnDisable() {
    Enter(0);
    triggered = -1;
    blendProgress = blendTarget = blendWeight = 0;
}

void Animator::OnAdvance(float deltaTime) {
    // A trigger set while frozen stays waiting until the speed is above 0 again.
    if (speed <= 0) return;
    TakeTrigger();
    AdvanceState(deltaTime * speed);
    for (const Driver& driver : drivers) driver.apply(PoseOf(driver.target));
}

void Animator::Enter(int newState) {
    state = newState;
    progress = 0;
    ++entries;
}

void Animator::TakeTrigger() {
    if (triggered < 0) return;
    const int wanted = std::exchange(triggered, -1);
    // If a listener changes the state while the remaining events are raised, its choice stands and
    // the trigger is dropped.
    if (RaiseEvents(progress, 1)) Enter(wanted);
}

void Animator::AdvanceState(float seconds) {
    const AnimationState& playing = State();
    if (playing.blendWith >= 0) {
        // The weight moves at a limited rate: a step of 0.03 seconds changes it by at most 0.2.
        blendWeight += std::clamp(blendTarget - blendWeight, -seconds / kBlendSeconds, seconds / kBlendSeconds);
        blendProgress = glm::fract(blendProgress + seconds / rig.states[playing.blendWith].seconds);
    }

    const float from = progress, to = from + seconds / playing.seconds;
    if (!RaiseEvents(from, to)) return;
    if (to < 1) {
        progress = to;
    } else if (playing.loops) {
        // From 0.9, a step of 0.3 reaches 1.2: events from 0.9 on are raised above, progress wraps
        // to 0.2, and those before 0.2 are raised next.
        progress = glm::fract(to);
        RaiseEvents(0, progress);
    } else if (playing.next >= 0) {
        Enter(playing.next);
    } else {
        progress = 1;
    }
}

bool Animator::RaiseEvents(float from, float to) {
    // Counting entries also catches a listener that restarts the same state, which comparing state
    // indices would miss.
    const std::uint32_t entry = entries;
    for (const AnimationState::Event& event : State().events) {
        // The start is included and the end is not, so an event on the border of two steps is
        // raised once.
        if (event.at < from || event.at >= to) continue;
        animationEvent.Raise(event.name);
        if (entries != entry) return false;
    }
    return true;
}
