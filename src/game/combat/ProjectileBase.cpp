/*
 * Carries a hit from launch to contact. LaunchProjectile stores the hit and starts the motion, and
 * HandleTriggerEnter passes fitting contacts to the subclass through EnemyTrigger. The launched
 * flag gates this, so a contact before launch or after the shot is spent does nothing.
 */
#include "game/combat/ProjectileBase.h"

#include "game/kit/ObjectPooler.h"
#include "platform/core/Log.h"
#include "platform/visual/ParticleSystem.h"
#include "platform/visual/TrailRenderer.h"

namespace Orvane::Valdrost {

void ProjectileBase::LaunchProjectile(SceneObject& target, const Damage& damage, float speed) {
    projectileDamage = damage;
    launched = true;
    PlayShootFeedback();
    settings.projectileMotion.Fire(target, speed, Bind(*this, &ProjectileBase::OnTargetReached));
}

void ProjectileBase::ReturnToPool() {
    // A motion may have scaled the shot, and ProjectileMotion::Fire takes the current scale as its
    // base, so a leftover would carry into the next flight.
    Object().SetLocalScale(Vec3{1});
    Helper::ObjectPooling::ObjectPooler::Instance()->ReturnToPool(Object());
}

void ProjectileBase::InstantiateParticles(Vec3 point) const {
    Log::Info("Hit");
    if (settings.impactParticle) Burst(*settings.impactParticle, point);
}

void ProjectileBase::OnEnable() {
    settings.trail.Clear();
    settings.trail.time = settings.trailTime;
    settings.collisionDetector.TriggerEnter.Add(Bind(*this, &ProjectileBase::HandleTriggerEnter));
}

void ProjectileBase::OnDisable() {
    // A shot put away in mid-flight must not count as launched when it comes out again.
    launched = false;
    settings.trail.Clear();
    settings.trail.time = -1;
    settings.collisionDetector.TriggerEnter.Remove(Bind(*this, &ProjectileBase::HandleTriggerEnter));
}

bool ProjectileBase::CanHit(const Collider& other) const {
    return other.Object().tag == targetTag && settings.enemyMatrix.Has(other.Object().Layer());
}

void ProjectileBase::HandleTriggerEnter(Collider& other) {
    if (!launched || !CanHit(other)) return;
    // Neither the dead nor a tower that is still being dragged can catch a shot.
    auto* victim = other.Object().Find<IDamageable>();
    // A null victim passes too: a fitting object need not be a combatant.
    if (!victim || victim->IsAlive()) EnemyTrigger(victim);
}

void ProjectileBase::DealDamage(IDamageable* victim) {
    if (victim) victim->TakeDamage(projectileDamage);
}

}  // namespace Orvane::Valdrost
