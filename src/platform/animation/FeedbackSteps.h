#pragma once

// The kinds of step that a `FeedbackPlayer` plays. A step that moves an object takes the local transform that the
// object has when the step is made as its rest, so give it an object that nothing else moves.

#include "platform/animation/FeedbackPlayer.h"
#include "platform/core/Color.h"
#include "platform/core/Curve.h"

class Visual;
struct Effect;

/// Calls a function: a sound, an animator's trigger.
class CallStep final : public FeedbackStep {
public:
    explicit CallStep(Action inAction) : action(std::move(inAction)) {}

private:
    void Begin(const FeedbackCue&) override { action(); }

    Action action;
};

/// Calls a function with the eased progress, and with 1 at the end: a fade, or anything else that has no step.
class ProgressStep final : public FeedbackStep {
public:
    ProgressStep(float seconds, Ease inEase, Delegate<float> inApply)
        : FeedbackStep(seconds), ease(inEase), apply(std::move(inApply)) {}

private:
    void Update(float progress) override { apply(Eased(ease, progress)); }
    void End() override { apply(1); }

    Ease ease;
    Delegate<float> apply;
};

/// Swells by `amount` of the object's size along each axis and wobbles back. {0.2, -0.3, 0.2} is a squash.
class PunchStep final : public FeedbackStep {
public:
    PunchStep(SceneObject& inTarget, Vec3 inAmount, float seconds)
        : FeedbackStep(seconds), target(inTarget), rest(inTarget.LocalScale()), amount(inAmount) {}

private:
    void Update(float progress) override;
    void End() override { target.SetLocalScale(rest); }

    SceneObject& target;
    Vec3 rest, amount;
};

/// Jumps to `offset` from the rest position and eases back: a drop from above, a recoil.
class SlideStep final : public FeedbackStep {
public:
    SlideStep(SceneObject& inTarget, Vec3 inOffset, float seconds, Ease inEase)
        : FeedbackStep(seconds), target(inTarget), rest(inTarget.LocalPosition()), offset(inOffset), ease(inEase) {}

private:
    void Update(float progress) override { target.SetLocalPosition(rest + offset * (1 - Eased(ease, progress))); }
    void End() override { target.SetLocalPosition(rest); }

    SceneObject& target;
    Vec3 rest, offset;
    Ease ease;
};

/// Trembles by up to `amplitude` along each axis, dying away.
class ShakeStep final : public FeedbackStep {
public:
    ShakeStep(SceneObject& inTarget, Vec3 inAmplitude, float seconds)
        : FeedbackStep(seconds), target(inTarget), rest(inTarget.LocalPosition()), amplitude(inAmplitude) {}

private:
    void Update(float progress) override;
    void End() override { target.SetLocalPosition(rest); }

    SceneObject& target;
    Vec3 rest, amplitude;
};

/// The same for the main camera's picture, in world units.
class CameraShakeStep final : public FeedbackStep {
public:
    CameraShakeStep(float inAmplitude, float seconds) : FeedbackStep(seconds), amplitude(inAmplitude) {}

private:
    void Update(float progress) override;
    void End() override { Update(1); }

    float amplitude;
};

/// Lays a colour over a visual, as strongly as its alpha says, and fades it out.
class FlashStep final : public FeedbackStep {
public:
    FlashStep(Visual& inVisual, Color inColor, float seconds)
        : FeedbackStep(seconds), visual(inVisual), color(inColor) {}

private:
    void Update(float progress) override;
    void End() override { Update(1); }

    Visual& visual;
    Color color;
};

/// Throws particles, which stay when the player's object goes.
class BurstStep final : public FeedbackStep {
public:
    explicit BurstStep(const Effect& inEffect, float inScale = 1, Vec3 inOffset = Vec3{0})
        : effect(inEffect), scale(inScale), offset(inOffset) {}

    /// When set, the burst starts here and faces this way, instead of at the cue.
    Handle<SceneObject> origin;

private:
    void Begin(const FeedbackCue& cue) override;

    const Effect& effect;
    float scale;
    Vec3 offset;
};

/// A pulse of the device, with a strength from 0 to 1.
class HapticStep final : public FeedbackStep {
public:
    HapticStep(float inStrength, float inSeconds) : strength(inStrength), seconds(inSeconds) {}

private:
    void Begin(const FeedbackCue&) override;

    float strength, seconds;
};

/// Where floating numbers are asked for, and the interface listens: `Service<FloatingTexts>()`.
struct FloatingTexts {
    /// The channel, which picks the display; the point in the world; the number.
    Signal<int, Vec3, float> requested;
};

/// Floats the cue's intensity up from its position, as a number.
class FloatingTextStep final : public FeedbackStep {
public:
    int channel = 0;

private:
    void Begin(const FeedbackCue& cue) override;
};
