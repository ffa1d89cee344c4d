/*
 * Turns the content into the templates and pools that the game scene spawns from. Towers and the
 * king share TowerTemplate, while enemies, shots, bolts and effects become pools, each filed under
 * its template's name. Nothing is instantiated here. The effect templates hold references into the
 * content, which must therefore outlive them.
 */
#include "game/scenes/units/UnitTemplates.h"

#include "game/catalog/Content.h"
#include "game/combat/CannonProjectile.h"
#include "game/kit/PoolableItem.h"
#include "game/scenes/units/EnemyTemplate.h"
#include "game/scenes/units/ShotTemplate.h"
#include "game/scenes/units/TowerTemplate.h"
#include "game/screens/hud/EnemyHealthTracker.h"
#include "game/units/towers/LightningPoint.h"
#include "platform/visual/LightningBolt.h"
#include "platform/visual/ParticleSystem.h"

namespace Orvane::Valdrost {

using Helper::ObjectPooling::PoolableItem;
using Helper::ObjectPooling::PoolItem;

namespace {

/// An effect that is taken out with its size. At a size of `naturalSize` it shows as it is authored.
ObjectTemplate EffectTemplate(std::string_view tag, const Effect& effect, float naturalSize = 1) {
    // The effect is captured by reference and read again each time an object is built.
    return {std::string{tag}, [&effect, naturalSize](SceneObject& object) {
                SceneObject& particles = object.AddChild(effect.name);
                // Dividing here cancels the size given later: the explosion has a natural size of
                // 4, so its particles start at 0.25, and a scale of 4 brings them back to 1.
                particles.Add<ParticleSystem>(effect).startSize = 1 / naturalSize;
                // The item's active time is the effect's own length, so a longer effect needs no
                // change here.
                object.Add<PoolableItem>(
                    PoolableItem::Settings{.activeDuration = effect.Duration(), .impactIndicator = &particles});
            }};
}

void BuildLightningPoint(SceneObject& point) {
    constexpr float kLifeSeconds = 0.22f;
    // The bolt and the end object are arguments, so both exist before the LightningPoint that
    // refers to them.
    point.Add<LightningPoint>(point.Add<LightningBolt>(), point.AddChild("End"), kLifeSeconds);
}

}  // namespace

TowerTemplateCollection MakeTowerTemplates(const Content& content) {
    TowerTemplateCollection collection;
    for (const TowerType type : content.towers.GetAllUpgradableTowerTypes()) {
        // The result of Find is used unchecked: each type in the list must have an entry in the
        // catalogue.
        collection.towerTemplateDataArray.push_back({type, TowerTemplate(*content.towers.Find(type), content)});
    }
    return collection;
}

ObjectTemplate KingTemplate(const Content& content) {
    // As above, the catalogue must have an entry for the king.
    return TowerTemplate(*content.towers.Find(TowerType::King), content);
}

std::vector<PoolItem> MakeUnitPools(const Content& content) {
    std::vector<PoolItem> pools;
    const auto add = [&pools](const ObjectTemplate& objectTemplate, int size) {
        // The template's name doubles as the pool's tag, so renaming a template also changes the
        // tag its users must ask for.
        pools.push_back({.tag = objectTemplate.name, .objectTemplate = objectTemplate, .size = size, .dynamic = true});
    };
    for (const EnemyType type : EnumValues<EnemyType>()) add(EnemyTemplate(type, content), 2);
    for (const auto& [tag, design] : content.shots) add(ShotTemplate(tag, design), 8);
    add({std::string{LightningPoint::kPoolTag}, BuildLightningPoint}, 8);

    constexpr float kExplosionRadius = 4;
    const UnitEffects& effects = content.unitEffects;
    add(EffectTemplate(CannonProjectile::FX_EXPLOSION_TAG, *effects.explosion, kExplosionRadius), 8);
    add(EffectTemplate(EnemyHealthTracker::kDeathEffectPool, *effects.death), 8);
    add(EffectTemplate(EnemyHealthTracker::kRuinEffectPool, *effects.towerDestroyed), 2);
    return pools;
}

}  // namespace Orvane::Valdrost
