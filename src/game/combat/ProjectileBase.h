#pragma once

#include "game/combat/ProjectileMotionBase.h"
#include "game/kit/CollisionDetector.h"
#include "game/kit/IPoolable.h"
#include "game/kit/ProjectConstants.h"
#include "platform/animation/FeedbackPlayer.h"

class TrailRenderer;
struct Effect;

namespace Orvane::Valdrost {

/// A pooled shot, which carries one hit from its shooter to whatever it meets. It flies on during a pause.
class ProjectileBase : public Component, public Helper::ObjectPooling::IPoolable {
public:
    struct Settings {
        ProjectileMotionBase& projectileMotion;
        CollisionDetector& collisionDetector;
        TrailRenderer& trail;
        float trailTime = 0;
        /// The layers that it can hurt. It passes through the rest.
        LayerMask enemyMatrix;
        FeedbackPlayer* shootFeedback = nullptr;
        FeedbackPlayer* collisionFeedback = nullptr;
        const Effect* impactParticle = nullptr;
    };

    explicit ProjectileBase(const Settings& inSettings) : settings(inSettings) {}

    virtual void LaunchProjectile(SceneObject& target, const Damage& damage, float speed);
    void ReturnToPool() override;

    void PlayShootFeedback() const { PlayIfSet(settings.shootFeedback); }
    void PlayCollisionFeedback() const { PlayIfSet(settings.collisionFeedback); }
    /// The particles of its impact alone, at any point.
    void InstantiateParticles(Vec3 point) const;

protected:
    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    virtual void HandleTriggerEnter(Collider& other);
    /// It has touched something that it is meant to hit; null when that is no combatant.
    virtual void EnemyTrigger(IDamageable* victim) = 0;
    virtual void DealDamage(IDamageable* victim);
    virtual void OnTargetReached() {}

    bool CanHit(const Collider& other) const;

    Settings settings;
    std::string_view targetTag = ProjectConstants::EnemyTag;
    Damage projectileDamage;
    bool launched = false;
};

}  // namespace Orvane::Valdrost
