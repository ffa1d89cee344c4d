/*
 * Builds an enemy of a given type from its catalog data: figure, collider, combat handler,
 * feedbacks, controller and path agent. The figure comes first, because its model gives the
 * heights and its sockets give the points for hits and muzzle. The controller then receives the
 * combat handler and the feedbacks as references and pointers to components on the same unit or
 * its children. Design flags choose the variants: flyers differ in layer, collider and path graph,
 * the unit class picks handler and controller, and healers get one more component. Two feedback
 * steps defined here tint a frozen enemy and leave a falling double of a dead one.
 */
#include "game/scenes/units/EnemyTemplate.h"

#include "game/catalog/ModelNames.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/Layers.h"
#include "game/kit/ProjectConstants.h"
#include "game/scenes/units/UnitParts.h"
#include "game/scenes/units/UnitTemplates.h"
#include "game/units/enemies/HealingHandler.h"
#include "game/units/enemies/RangedEnemyCombatHandler.h"
#include "game/units/enemies/ShieldEnemyCombatHandler.h"
#include "game/units/enemies/UnitClasses.h"
#include "platform/physics/Collider.h"

namespace Orvane::Valdrost {

using namespace Enemy;

namespace {

constexpr Color kHealthColor = Color::Hex(0xff5340);
constexpr Color kShieldColor = Color::Hex(0x8fd3ff);
constexpr Color kFrost = Color::Hex(0x58c4ff, 0.6f);
/// From the middle of the king's tile to the wall of his keep.
constexpr float kKeepDistance = 3;

/// Keeps a colour laid over a visual until the sequence is stopped. A stronger flash shows through it.
class TintStep final : public FeedbackStep {
public:
    // Has no length of its own: the colour stays until someone stops the sequence.
    TintStep(Visual& inVisual, Color inTint) : FeedbackStep(kUntilStopped), visual(inVisual), tint(inTint) {}

private:
    void Update(float /*progress*/) override {
        // Strength is compared by alpha. Over a frost of 0.6 a hit flash of 0.9 stays visible, and
        // once it has faded below 0.6 the frost is laid on again.
        if (visual.material.flash.a < tint.a) visual.material.flash = tint;
    }
    // Without this the unit would keep the colour after the sequence stops, since nothing else in
    // this step takes it off.
    void End() override { visual.material.flash = kClear; }

    Visual& visual;
    Color tint;
};

/// A dead enemy is back in its pool at once, so a double of it is left on the field to fall over and melt away.
class FallStep final : public FeedbackStep {
public:
    FallStep(SceneObject& inUnit, const Model& inModel, const Content& inContent)
        : unit(inUnit), model(inModel), content(inContent) {}

private:
    void Begin(const FeedbackCue& /*cue*/) override {
        // Made at the first death and used again at later ones. It hangs under the unit's parent
        // and not under the unit, so it stays visible when the unit is switched off.
        if (!standIn) standIn = unit.Parent()->Instantiate({"Fallen", [this](SceneObject& made) { Build(made); }});
        // Both share a parent, so the local transform can be copied as it is. That also undoes the
        // scale of zero at which the previous fall ended.
        standIn->SetLocalTransform(unit.LocalTransform());
        standIn->SetActive(true);
        standIn->Get<FeedbackPlayer>().Play();
    }

    void Build(SceneObject& made) const {
        const Figure figure = AddFigure(made, model, content);
        auto& fall = made.Add<FeedbackPlayer>();
        // The figure is captured by value, because the local one is gone by the time the step
        // runs.
        fall.Add<CallStep>([figure] { figure.animator.Play("Death"); });
        // The body lies for 0.45 seconds and then shrinks from full size to nothing in 0.25, so it
        // is gone 0.7 seconds after the death.
        fall.Add<ProgressStep>(0.25f, Ease::InQuad, [&made](float t) { made.SetLocalScale(Vec3{1 - t}); }).delay =
            0.45f;
        // Switched off and not destroyed, so that the next death can use it again.
        fall.completed.Add([&made] { made.SetActive(false); });
    }

    SceneObject& unit;
    const Model& model;
    const Content& content;
    Handle<SceneObject> standIn;
};

// Gives the unit the tag, layer and collider by which others find it. Flyers and walkers are on
// different layers, which lets a tower's mask leave the flyers out.
void AddBody(SceneObject& unit, const EnemyDesign& design, float height) {
    const bool flies = design.movementType == MovementType::FLYING;
    const float radius = design.radius;
    unit.tag = ProjectConstants::EnemyTag;
    unit.SetLayer(flies ? Layers::kFlyingEnemy : Layers::kGroundEnemy);
    if (flies) {
        // Down to the ground, where ranges and special tiles feel for it.
        unit.Add<BoxCollider>(
            BoxSettings{.size = {radius * 1.6f, height, radius * 1.6f}, .centre = kUp * height / 2.0f});
    } else {
        // Raised by its own radius, so that the sphere rests on the ground: with a radius of 0.5
        // it reaches from 0 to 1.
        unit.Add<SphereCollider>(SphereSettings{.radius = radius, .centre = kUp * radius});
    }
}

// Adds the handler that fits the unit class, with a health bar whose width follows the enemy's
// radius. Ranged enemies also get their shot and muzzle, shielded ones a second bar and two
// feedbacks; the other classes share the plain handler.
EnemyCombatHandler& AddCombat(SceneObject& unit, const EnemyData& data, const Figure& figure, const Content& content) {
    const EnemyDesign& design = data.Prefab;
    const float top = figure.renderer.GetModel().Top();
    const Vec2 barSize{design.radius * 1.6f, 0.28f};
    SceneObject& hitPoint = figure.renderer.SocketObject("hit");
    // An enemy whose health is shown in the HUD gets no bar over its head, so the pointer may be
    // null. The death effect sits one unit below the hit point: a hit point 1.5 above the unit's
    // origin gives an offset of 0.5.
    const EnemyCombatHandler::Settings settings{
        .healthBar = data.UsesHudBar ? nullptr : &AddBar(unit, top, {kHealthColor, barSize}),
        .DeathEffectOffset = hitPoint.Position() - unit.Position() - kUp};

    if (design.unitClass == UnitClass::Ranged) {
        return unit.Add<RangedEnemyCombatHandler>(settings, design.shot, figure.renderer.SocketObject("muzzle"));
    }
    if (design.unitClass != UnitClass::Shield) return unit.Add<EnemyCombatHandler>(settings);

    // Placed on the hit socket's object, although the flash colours the whole figure.
    auto& blocked = hitPoint.Add<FeedbackPlayer>();
    blocked.Add<FlashStep>(figure.renderer, kShieldColor.WithAlpha(0.6f), kFlashSeconds);
    return unit.Add<ShieldEnemyCombatHandler>(
        settings,
        ShieldEnemyCombatHandler::Shield{.shieldBar = AddBar(unit, top + 0.9f, {kShieldColor, barSize}),
                                         .blockFeedback = &blocked,
                                         .breakFeedback = &AddBurst(hitPoint, *content.unitEffects.shieldBreak)});
}

// Builds the feedback players that the controller triggers by name. Most sit on a child at the
// unit's origin, the hit number sits at the model's top, and the bomber's explosion at the hit
// socket.
BaseEnemyController::Feedbacks AddFeedbacks(SceneObject& unit, const EnemyDesign& design, const Figure& figure,
                                            const Content& content) {
    const UnitEffects& effects = content.unitEffects;
    SceneObject& feet = unit.AddChild("Feedback");
    SceneObject& hitPoint = figure.renderer.SocketObject("hit");
    // Effects grow with the enemy in proportion to the default radius: an enemy twice as wide gets
    // a size of 2.
    const float size = design.radius / EnemyDesign{}.radius;

    auto& hit = unit.AddChild("Hit number", kUp * figure.renderer.GetModel().Top()).Add<FeedbackPlayer>();
    hit.Add<FlashStep>(figure.renderer, kHitFlash, kFlashSeconds);
    hit.Add<FloatingTextStep>();

    auto& death = feet.Add<FeedbackPlayer>();
    death.Add<FallStep>(unit, figure.renderer.GetModel(), content);

    auto& iced = feet.Add<FeedbackPlayer>();
    iced.Add<TintStep>(figure.renderer, kFrost);

    // A flare that repeats until it is stopped.
    auto& burning = AddBurst(feet, *effects.burn, size);
    // An empty step that does nothing but hold the sequence open for 0.35 seconds, which spaces
    // the repeats.
    burning.Add<CallStep>(Action{}).delay = 0.35f;
    burning.completed.Add([&burning] { burning.Play(); });

    // Stays null for every class but the suicide bomber.
    FeedbackPlayer* attacking = nullptr;
    if (design.unitClass == UnitClass::SuicideBomber) {
        attacking = &AddBurst(hitPoint, *effects.explosion, 1.2f);
        AddSound(*attacking, AudioHandler::TAG_CANNON_IMPACT);
    }
    return {.attacking = attacking,
            .death = &death,
            .takingDamage = &hit,
            .healing = &AddBurst(feet, *effects.heal, size),
            .iceHit = &AddBurst(feet, *effects.frost, size),
            .iced = &iced,
            .magmaDamage = &burning};
}

// The class alone decides the controller, and the settings are the same for each. A new unit class
// needs a case here, or its enemies are built without a controller.
void AddController(SceneObject& unit, const BaseEnemyController::Settings& settings) {
    switch (settings.design.unitClass) {
        case UnitClass::Small: unit.Add<EC_Small>(settings); break;
        case UnitClass::Medium: unit.Add<EC_Medium>(settings); break;
        case UnitClass::Large: unit.Add<EC_Large>(settings); break;
        case UnitClass::Bat: unit.Add<EC_Bat>(settings); break;
        case UnitClass::Boss: unit.Add<EC_Boss>(settings); break;
        case UnitClass::Shield: unit.Add<EC_Shield>(settings); break;
        case UnitClass::Ranged: unit.Add<EC_Ranged>(settings); break;
        case UnitClass::SuicideBomber: unit.Add<EC_SuicideBomber>(settings); break;
        case UnitClass::TowerBuster: unit.Add<EC_TowerBuster>(settings); break;
    }
}

// Runs once for each unit made from the template. The order matters: the figure supplies renderer,
// animator and sockets to what follows, and the controller's arguments are built before the
// controller itself.
void BuildEnemy(SceneObject& unit, EnemyType type, const Content& content) {
    const EnemyData& data = content.enemies.GetEnemyDataByType(type);
    const EnemyDesign& design = data.Prefab;
    const Model& model = content.assets->models.Get(ModelName(type));
    const Figure figure = AddFigure(unit, model, content);

    AddBody(unit, design, model.Top());
    AddController(unit, {.enemyType = type,
                         .design = design,
                         .DefaultStats = data.Stats,
                         .combatHandler = AddCombat(unit, data, figure, content),
                         .currentAnim = figure.animator,
                         .hitTargetPoint = figure.renderer.SocketObject("hit"),
                         .feedbacks = AddFeedbacks(unit, design, figure, content)});

    const bool flies = design.movementType == MovementType::FLYING;
    // The path counts as finished 3 units before its end, at the keep's wall and not at the middle
    // of the king's tile.
    unit.Add<PathAgent>(
        PathAgentSettings{.graph = flies ? "" : std::string{kGroundGraph}, .endReachedDistance = kKeepDistance});
    // The pulse is drawn at the size of the enemy's attack range, so the player sees how far the
    // healing is meant to reach.
    if (design.isHealer) {
        unit.Add<HealingHandler>(&AddBurst(unit, *content.unitEffects.healerPulse, data.Stats.AttackRange));
    }
}

}  // namespace

// The content is held by reference and read whenever a unit is built, so it must outlive the
// template.
ObjectTemplate EnemyTemplate(EnemyType type, const Content& content) {
    return {std::string{NameOf(type)}, [type, &content](SceneObject& unit) { BuildEnemy(unit, type, content); }};
}

}  // namespace Orvane::Valdrost
