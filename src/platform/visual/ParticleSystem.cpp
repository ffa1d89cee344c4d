#include "platform/visual/ParticleSystem.h"

#include "platform/scene/World.h"
#include "platform/visual/Stage.h"

namespace {

double Now() { return Service<World>().Time(); }

}  // namespace

void Burst(const Effect& effect, Vec3 position, float scale, Quat rotation) {
    Stage& stage = Service<Stage>();
    // A looping effect runs for one life of its particles.
    stage.AddBurst({&effect, {position, rotation, Vec3{scale}}, stage.NextSeed(), Now(), Now() + effect.Duration()});
}

void ParticleSystem::Play() {
    if (effect.loops && IsPlaying()) return;
    run = {.effect = &effect, .seed = Service<Stage>().NextSeed(), .startTime = Now()};
}

void ParticleSystem::Stop() { run.stopTime = std::min(run.stopTime, Now()); }

bool ParticleSystem::IsPlaying() const { return !run.IsOver(Now()) && Now() < run.stopTime; }

void ParticleSystem::Draw(DrawList& list) const {
    EffectRun placed = run;
    placed.placement = Object().WorldTransform();
    placed.placement.scale *= startSize;
    placed.Draw(list);
}

void ParticleSystem::OnEnable() {
    Visual::OnEnable();
    if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Visual::OnDisable();
    run = {};
}
