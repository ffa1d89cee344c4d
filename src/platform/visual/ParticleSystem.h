#pragma once

#include "platform/visual/Effect.h"
#include "platform/visual/Visual.h"

/// Plays an effect once at a point. It needs no object, so it outlives whatever caused it, and allocates nothing.
/// Where two of the same still play close by, it adds nothing, so that a crowd's hits never hide the crowd.
void Burst(const Effect& effect, Vec3 position, float scale = 1, Quat rotation = kNoRotation);

/// An effect that goes where its object goes, turns with it, and vanishes when the object is deactivated.
class ParticleSystem final : public Visual {
public:
    explicit ParticleSystem(const Effect& inEffect, bool inPlaysOnEnable = true)
        : effect(inEffect), playsOnEnable(inPlaysOnEnable) {}

    /// Scales the whole effect. Effects that mark an area are authored with a radius of 1.
    float startSize = 1;

    /// Starts from the beginning; a looping effect that is playing just goes on.
    void Play();
    /// No more particles are born; those alive run their course.
    void Stop();
    bool IsPlaying() const;

    void Draw(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Effect& effect;
    bool playsOnEnable;
    EffectRun run;
};
