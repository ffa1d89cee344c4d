#include "platform/visual/ParticleSystem.h"

#include "platform/scene/World.h"
#include "platform/visual/Stage.h"

namespace {

double Now() { return Service<World>().Time(); }

/// A burst is left out where this many of its kind still play within this many times its scale: in a crowd,
/// more of the same would only hide what they hit.
constexpr int kMostAtOneSpot = 2;
constexpr float kSpot = 1.5f;

}  // namespace

void Burst(const Effect& effect, Vec3 position, float scale, Quat rotation) {
    Stage& stage = Service<Stage>();
    if (stage.BurstsNear(effect, position, kSpot * scale, Now()) >= kMostAtOneSpot) return;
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
