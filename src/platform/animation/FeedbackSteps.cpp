#include "platform/animation/FeedbackSteps.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/visual/Camera.h"
#include "platform/visual/ParticleSystem.h"

#include <cmath>

namespace {

/// Within -1 to 1 on each axis, and 0 at the end. The rates share no beat, so it never looks like a swing.
Vec3 Tremor(float progress, float duration) {
    const float time = progress * duration;
    return Vec3{std::sin(time * 71), std::sin(time * 89 + 1), std::sin(time * 59 + 2)} * (1 - progress);
}

}  // namespace

void PunchStep::Update(float progress) {
    // Scaled so that the first swing reaches the full amount.
    const float swing = 1.4f * std::sin(3 * kPi * progress) * (1 - progress) * (1 - progress);
    target.SetLocalScale(rest * (Vec3{1} + amount * swing));
}

void ShakeStep::Update(float progress) { target.SetLocalPosition(rest + amplitude * Tremor(progress, duration)); }

void CameraShakeStep::Update(float progress) {
    if (Camera* camera = Camera::Main())
        camera->shakeOffset = Vec3{amplitude, amplitude, 0} * Tremor(progress, duration);
}

void FlashStep::Update(float progress) { visual.material.flash = color.WithAlpha(color.a * (1 - progress)); }

void BurstStep::Begin(const FeedbackCue& cue) {
    Burst(effect, (origin ? origin->Position() : cue.position) + offset, scale,
          origin ? origin->Rotation() : kNoRotation);
}

void HapticStep::Begin(const FeedbackCue&) { Service<Device>().vibrate.Raise(strength, seconds); }

void FloatingTextStep::Begin(const FeedbackCue& cue) {
    Service<FloatingTexts>().requested.Raise(channel, cue.position, cue.intensity);
}
