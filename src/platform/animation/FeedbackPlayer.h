#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

#include <limits>

/// Where and how strongly a sequence is played.
struct FeedbackCue {
    Vec3 position{0};
    float intensity = 1;
};

/// One effect of a sequence; FeedbackSteps.h has the kinds.
class FeedbackStep {
public:
    /// As a duration: until the sequence is stopped.
    static constexpr float kUntilStopped = std::numeric_limits<float>::infinity();

    explicit FeedbackStep(float inDuration = 0) : duration(inDuration) {}
    virtual ~FeedbackStep() = default;

    /// Seconds from the start of the sequence.
    float delay = 0;
    float duration;

private:
    friend class FeedbackPlayer;
    enum class Stage { Idle, Waiting, Running };

    virtual void Begin(const FeedbackCue& /*cue*/) {}
    virtual void Update(float /*progress*/) {}
    /// Puts things at rest, whether the step ran out or was cut short.
    virtual void End() {}

    Stage stage = Stage::Idle;
};

/// An authored sequence of effects that answers something that happened: a squash, a flash, a puff, a sound.
/// It runs on plain time, costs nothing while idle, and stops when it is disabled.
///
///     auto& hit = object.Add<FeedbackPlayer>();
///     hit.Add<FlashStep>(model, kWhite, 0.12f);
///     hit.Add<BurstStep>(sparks).delay = 0.05f;
class FeedbackPlayer final : public Component {
public:
    template <class Step, class... Args>
    Step& Add(Args&&... args) {
        return static_cast<Step&>(*steps.emplace_back(std::make_unique<Step>(std::forward<Args>(args)...)));
    }

    /// The first step of that kind, or null.
    template <class Step>
    Step* Find() const {
        for (const auto& step : steps) {
            if (auto* found = dynamic_cast<Step*>(step.get())) return found;
        }
        return nullptr;
    }

    /// Starts afresh, at this object's position. Steps without a delay begin inside the call.
    void Play() { Play(Position()); }
    void Play(Vec3 position, float intensity = 1);
    void Stop();
    bool IsPlaying() const { return playing; }

    /// When the last step has run out; not when the sequence is stopped.
    Signal<> completed;

private:
    void OnDisable() override { Stop(); }
    void OnAdvance(float deltaTime) override;

    std::vector<std::unique_ptr<FeedbackStep>> steps;
    FeedbackCue cue;
    float elapsed = 0;
    bool playing = false;
};

/// For a feedback that need not be authored.
inline void PlayIfSet(FeedbackPlayer* feedback) {
    if (feedback) feedback->Play();
}

inline void StopIfSet(FeedbackPlayer* feedback) {
    if (feedback) feedback->Stop();
}
