/*
 * Builds a projectile from its design: trigger, model, impact feedback, motion, trail and the
 * component that deals with hits. The shot class and a few flags choose among the variants, and
 * the parts are gathered into one settings struct shared by all projectile kinds. The impact
 * feedback is made first and the projectile component last, because the settings point at the
 * parts already on the shot.
 */
#include "game/scenes/units/ShotTemplate.h"

#include "game/combat/BallistaProjectile.h"
#include "game/combat/CannonProjectile.h"
#include "game/combat/DebuffProjectile.h"
#include "game/combat/IceArrowProjectile.h"
#include "game/combat/PiercingMotion.h"
#include "game/combat/ProjectileMotion.h"
#include "game/kit/Layers.h"
#include "game/scenes/units/UnitParts.h"
#include "platform/visual/TrailRenderer.h"

namespace Orvane::Valdrost {

namespace {

// The layer tells whose shot it is, and the shape depends on whether the shot passes through
// enemies.
void AddTrigger(SceneObject& shot, const ShotDesign& design) {
    shot.SetLayer(design.isEnemyShot ? Layers::kEnemyShot : Layers::kTowerShot);
    // What passes through enemies leaves a tower's top and must reach down to the smallest of them.
    if (design.shotClass == ShotClass::Ballista || design.shotClass == ShotClass::Debuff) {
        shot.Add<BoxCollider>(BoxSettings{.size = {1.2f, 16, 1.2f}, .isTrigger = true});
    } else {
        shot.Add<SphereCollider>(SphereSettings{.radius = 0.3f, .isTrigger = true});
    }
}

// A ballista shot gets its own motion, and the design's homing and arc values are not used for it.
ProjectileMotionBase& AddMotion(SceneObject& shot, const ShotDesign& design) {
    if (design.shotClass == ShotClass::Ballista) return shot.Add<PiercingMotion>();
    const bool isArc = design.arcHeight > 0;
    return shot.Add<ProjectileMotion>(ProjectileMotion::Settings{.isHoming = design.isHoming,
                                                                 .isArc = isArc,
                                                                 .yMax = design.arcHeight,
                                                                 .arcSpeedOffset = isArc ? 1 / design.arcLength : 0,
                                                                 .scaleMax = 0.75f});
}

// The layers that this shot may hit. An enemy's shot looks for towers alone and so passes by other
// enemies.
LayerMask VictimLayers(const ShotDesign& design) {
    if (design.isEnemyShot) return LayerMask::Of(Layers::kTower);
    // Whatever it is aimed at, it stops at the first enemy in its way, on the ground or in the air.
    return EnemyLayers(true);
}

void BuildShot(SceneObject& shot, const ShotDesign& design) {
    AddTrigger(shot, design);
    shot.Add<ModelRenderer>(*design.model);
    // There is a player even without an effect, so that the sound has a place to go and the
    // settings always have a feedback to point at.
    auto& impact = design.impactEffect ? AddBurst(shot, *design.impactEffect) : shot.Add<FeedbackPlayer>();
    AddSound(impact, design.impactSound);

    const ProjectileBase::Settings settings{.projectileMotion = AddMotion(shot, design),
                                            .collisionDetector = shot.Add<CollisionDetector>(),
                                            .trail = shot.Add<TrailRenderer>(design.trail),
                                            .trailTime = design.trailSeconds,
                                            .enemyMatrix = VictimLayers(design),
                                            .collisionFeedback = &impact,
                                            .impactParticle = design.impactEffect};
    const DebuffData slow{design.slowFactor, design.slowSeconds};
    // The last step, as it needs the finished settings. Blast radius, slowing and lifetime go only
    // to the kind that uses them.
    switch (design.shotClass) {
        case ShotClass::Arrow: shot.Add<ArrowProjectile>(settings); break;
        case ShotClass::IceArrow: shot.Add<IceArrowProjectile>(settings); break;
        case ShotClass::Cannon: shot.Add<CannonProjectile>(settings, design.blastRadius); break;
        case ShotClass::Debuff: shot.Add<DebuffProjectile>(settings, DamageType::SLOWING, slow); break;
        case ShotClass::Ballista: shot.Add<BallistaProjectile>(settings, design.lifeSeconds); break;
    }
}

}  // namespace

// The tag is copied but the design is held by reference, so the design must outlive the template.
ObjectTemplate ShotTemplate(const std::string& tag, const ShotDesign& design) {
    return {tag, [&design](SceneObject& shot) { BuildShot(shot, design); }};
}

}  // namespace Orvane::Valdrost
