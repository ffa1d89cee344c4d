/*
 * Builds the parts that towers of every class share and returns them as the settings for a tower
 * component, which the caller adds. A body child carries one figure for each level, and most
 * feedbacks sit on it too, so they can move the figures without moving the tower's colliders. The
 * range is a separate child with its own trigger and detector, apart from the box on the tower
 * itself that serves taps and placement. Health is added only when the first level has some, and
 * the king differs in bar, hurt feedback and death. The entry needs at least one level, since its
 * first model is read without a test.
 */
#include "game/scenes/units/TowerFrame.h"

#include "game/catalog/ModelNames.h"
#include "game/kit/AudioHandler.h"
#include "game/kit/CollisionDetector.h"
#include "game/kit/Layers.h"
#include "game/kit/ProjectConstants.h"
#include "game/scenes/units/UnitParts.h"
#include "game/units/towers/TowerDebugViewer.h"
#include "platform/visual/GroundDecal.h"

namespace Orvane::Valdrost {

namespace {

constexpr float kWidth = 4;
constexpr Color kRangeColor = Color::Hex(0xffffff, 0.8f);
/// The moment at which the placing animation sets it down.
constexpr float kLandingDelay = 0.1f;

using LevelModels = std::vector<TowerBase::LevelModel*>;

// A level's component and its renderer sit on the same object, so one leads to the other.
ModelRenderer& RendererOf(const TowerBase::LevelModel* level) { return level->Object().Get<ModelRenderer>(); }

// Makes the figures of all levels at once, in order, so that the index in the list is the level
// counted from 0. None is hidden here.
LevelModels AddLevelModels(SceneObject& body, const TowerStatCollection& entry, const Content& content) {
    LevelModels levels;
    for (int level = 0; level < std::ssize(entry.towerStatCollection); ++level) {
        const Figure figure = AddFigure(body, content.assets->models.Get(ModelName(entry.towerType, level)), content);
        // The player looks along +z, and should see its door and its crew's faces.
        figure.object.SetLocalRotation(LookRotation(-kForward));
        // Turns the part named turret and not the whole figure, so the base keeps facing the
        // player while the weapon aims.
        auto& pivot = figure.object.Add<LookAtTransform>(figure.renderer.PartObject("turret"), true);
        auto& bridge = figure.object.Add<ProjectileAnimationBridge>(figure.animator);
        levels.push_back(&figure.object.Add<TowerUpgradeComponentHolder>(
            figure.animator, pivot, figure.renderer.SocketObject("muzzle"), bridge));
    }
    return levels;
}

// Makes the trigger that senses enemies and the disc that shows its reach. The trigger starts
// inactive and without a radius of its own; both objects are handed to the viewer component.
SphereCollider& AddRange(SceneObject& tower, bool startsInHand) {
    SceneObject& range = tower.AddChild("Range");
    range.SetLayer(Layers::kEnemySensor);
    range.SetActive(false);
    auto& trigger = range.Add<SphereCollider>(SphereSettings{.isTrigger = true});

    SceneObject& disc = tower.AddChild("Range disc");
    disc.Add<GroundDecal>(DecalShape::Disc, 1.0f, kRangeColor);
    // Shown from the start for a tower that the player is still holding, hidden for the king, who
    // is never placed by hand.
    disc.SetActive(startsInHand);
    tower.Add<TowerDebugViewer>(trigger, disc);
    return trigger;
}

/// For hits alone; the tower's own hit feedback answers heals too.
FeedbackPlayer& AddHurtFeedback(SceneObject& body, const LevelModels& levels, bool isKing, const UnitEffects& effects) {
    auto& hurt = AddBurst(body, *effects.blow, 1.4f, kUp * 2.5f);
    // Every level's model gets the flash, because the player is built once and any of them may be
    // on show when a hit lands. It lasts twice as long as an enemy's.
    for (const auto* level : levels) hurt.Add<FlashStep>(RendererOf(level), kHurtFlash, 2 * kFlashSeconds);
    if (isKing) {
        hurt.Add<CameraShakeStep>(0.7f, 0.35f);
        AddSound(hurt, AudioHandler::TAG_SNIPER_IMPACT);
    }
    return hurt;
}

TowerHealthHandler& AddHealth(SceneObject& tower, SceneObject& body, const LevelModels& levels, bool isKing,
                              const UnitEffects& effects) {
    // Measured on the last level's model, so that one height serves the tower through its
    // upgrades.
    const float top = RendererOf(levels.back()).GetModel().Top();
    WorldBar& bar = AddBar(tower, top, {.size = isKing ? Vec2{5, 0.55f} : Vec2{3, 0.36f}});
    // Above the keep it would hide whoever is at the door.
    if (isKing) bar.Object().SetLocalPosition(-kForward * (kWidth - 0.5f));
    auto& health = tower.Add<TowerHealthHandler>(
        TowerHealthHandler::Settings{.TowerHealthBar = bar,
                                     .IsKingTower = isKing,
                                     .animator = &levels.front()->animator,
                                     .healFeedback = &AddBurst(body, *effects.heal, 1.3f)});

    auto& hurt = AddHurtFeedback(body, levels, isKing, effects);
    health.OnHealthChanged.Add(Bind(hurt, [&hurt](IDamageable&, float) { hurt.Play(); }));
    // Only the king shows his ruin from here.
    if (isKing) {
        auto& ruin = AddBurst(body, *effects.towerDestroyed, 1.3f);
        health.OnDeath.Add(Bind(ruin, [&ruin](IDamageable&) { ruin.Play(); }));
    }
    return health;
}

TowerBase::Feedbacks AddFeedbacks(SceneObject& body, const UnitEffects& effects) {
    auto& placing = body.Add<FeedbackPlayer>();
    // Held back by 0.1 seconds so that the burst comes as the tower touches the ground, not while
    // it is still in the air.
    placing.Add<BurstStep>(*effects.towerPlaced).delay = kLandingDelay;

    auto& upgrade = AddBurst(body, *effects.towerUpgraded);
    upgrade.Add<PunchStep>(body, Vec3{-0.15f, 0.3f, -0.15f}, 0.45f);
    AddSound(upgrade, AudioHandler::TAG_TOWER_UPGRADE);

    auto& hit = body.Add<FeedbackPlayer>();
    hit.Add<PunchStep>(body, Vec3{0.05f, -0.07f, 0.05f}, 0.2f);

    // Only the sound: the health tracker shows the ruin.
    auto& destroy = body.Add<FeedbackPlayer>();
    AddSound(destroy, AudioHandler::TAG_TOWER_DESTRUCTION);
    return {.placing = &placing, .upgrade = &upgrade, .destroy = &destroy, .hit = &hit};
}

// Walls, the king and healing towers take no aim at enemies, so they get an empty layer mask.
bool WatchesEnemies(TowerClass towerClass) {
    return towerClass != TowerClass::Wall && towerClass != TowerClass::King && towerClass != TowerClass::Heal;
}

}  // namespace

// Call it once for each tower and before the tower component is added, as that component takes
// these settings.
TowerBase::Settings BuildTowerFrame(SceneObject& tower, const TowerStatCollection& entry, const Content& content) {
    const TowerDesign& design = entry.design;
    const bool isKing = design.towerClass == TowerClass::King;
    SceneObject& body = tower.AddChild("Body");
    const LevelModels levels = AddLevelModels(body, entry, content);

    // No taller than this, or a tap on the tile behind would open this tower.
    const float height = std::min(RendererOf(levels.front()).GetModel().Top(), kWidth);
    tower.tag = ProjectConstants::TowerTag;
    tower.SetLayer(Layers::kTower);
    // Raised by half its height, so that the box stands on the ground and does not sink into it.
    tower.Add<BoxCollider>(
        BoxSettings{.size = {kWidth, height, kWidth}, .centre = kUp * height / 2.0f, .isTrigger = true});

    SphereCollider& range = AddRange(tower, !isKing);
    // The first level decides for the whole tower. Without health the handler stays null, and with
    // it go the bar and the hurt feedback.
    const bool hasHealth = entry.towerStatCollection.front().MaxHealth > 0;
    // There are two detectors: one on the range object for enemies that come near, one on the
    // tower for what its own box touches.
    return {.towerType = entry.towerType,
            .towerLevelData = content.towers,
            .towerEnemyCollider = range,
            .towerEnemyColliderDetector = range.Object().Add<CollisionDetector>(),
            .towerPlacmentColliderDetector = tower.Add<CollisionDetector>(),
            .enemyMatrix = WatchesEnemies(design.towerClass) ? EnemyLayers(design.hitsAir) : LayerMask{},
            .doesNotNeedEnemies = design.towerClass == TowerClass::Heal,
            .towerHealthHandler = hasHealth ? &AddHealth(tower, body, levels, isKing, content.unitEffects) : nullptr,
            .ModelMap = levels,
            .feedbacks = AddFeedbacks(body, content.unitEffects)};
}

}  // namespace Orvane::Valdrost
