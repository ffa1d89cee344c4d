/*
 * Reads every enemy type from one root node into the database. For each type the design is read
 * first, because its class decides which stats are required and how short the attack range may be.
 * Values that are left out mostly fall back to the defaults in the design struct or to those given
 * beside the read.
 */
#include "game/catalog/EnemyReader.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"
#include "game/catalog/ModelNames.h"

#include <fmt/core.h>

namespace Orvane::Valdrost {

using namespace Enemy;

namespace {

/// From the middle of a tower to an enemy that stands at its wall.
constexpr float kShortestReach = 4;

/// The other classes only follow their route.
bool StopsToAttack(UnitClass unitClass) {
    using enum UnitClass;
    // A class listed here has its range checked in ReadStats, so a new class that attacks towers
    // from its route belongs in this list.
    return unitClass == Shield || unitClass == Ranged || unitClass == SuicideBomber || unitClass == TowerBuster;
}

// Starts from the struct's defaults and overrides them with what the node holds, so an enemy
// without "weight" counts as 1 and one without "trapFactor" keeps 0.6.
EnemyDesign ReadDesign(const ContentNode& node, const ShotTable& shots) {
    using enum UnitClass;
    EnemyDesign design{.unitClass = node["class"].As<UnitClass>(),
                       .movementType = node.Get("flies", false) ? MovementType::FLYING : MovementType::GROUNDED,
                       .isHealer = node.Get("heals", false)};
    // For these two classes the flag follows from the class alone; "bustsTowers" is read only for
    // ranged units, further down.
    design.isTowerBuster = design.unitClass == SuicideBomber || design.unitClass == TowerBuster;
    design.EngagementWeight = GetBetween(node, "weight", design.EngagementWeight, 0, 100);
    design.DetectionRange = GetBetween(node, "sight", design.DetectionRange, 0.0f, kFarthest);
    if (const auto factor = node.Find("trapFactor")) design.slowModifier = ReadPositive(*factor);
    if (const auto radius = node.Find("radius")) design.radius = ReadBetween(*radius, 0.1f, 20.0f);

    if (design.unitClass == Ranged) {
        const ShotDesign& shot = ReadShotName(node["shot"], shots);
        // Being marked as an enemy shot is not enough: a shot of the Ballista class is refused
        // even then.
        node["shot"].Check(shot.isEnemyShot && shot.shotClass != ShotClass::Ballista, "an enemy cannot fire that shot");
        design.shot = node["shot"].As<std::string>();
        design.isTowerBuster = node.Get("bustsTowers", false);
    }
    return design;
}

// Takes the finished design, since "shotSpeed" is required only of ranged units and "shield" only
// of shield units; the others keep 0 for both.
EnemyCharacterStats ReadStats(const ContentNode& node, const EnemyDesign& design) {
    EnemyCharacterStats stats{.AttackDamage = ReadNonNegative(node["damage"]),
                              .AttackRange = GetBetween(node, "range", kShortestReach, 0.0f, kFarthest),
                              .AttackCooldown = GetBetween(node, "cooldown", 1.0f, 0.05f, kLongestSpell),
                              .MaxHealth = ReadPositive(node["health"]),
                              .MovementSpeed = ReadPositive(node["speed"]),
                              .CanDropBag = node.Get("bag", false),
                              .LootTable = ReadLootTable(node["loot"])};
    // The presence of the key decides, not the amount beside it.
    stats.CanDropXP = node["loot"].Has(NameOf(LootType::XP));
    if (design.unitClass == UnitClass::Ranged) stats.ProjectileSpeed = ReadPositive(node["shotSpeed"]);
    if (design.unitClass == UnitClass::Shield) {
        stats.IsShielded = true;
        stats.ShieldHealth = ReadPositive(node["shield"]);
    }
    // The default range equals the shortest reach, so only a range written in the file can fail
    // here: a ranged unit with 3.5 is refused, while a class that just follows its route may have
    // it.
    if (StopsToAttack(design.unitClass) && stats.AttackRange < kShortestReach) {
        node["range"].Fail(fmt::format("must be at least {} to reach a tower", kShortestReach));
    }
    return stats;
}

EnemyData ReadEnemy(const ContentNode& node, const Assets& assets, const ShotTable& shots) {
    // The model's name is derived from the record's key, and the same model then serves as the
    // portrait for both the tracker and the unlock icon.
    const std::string model = ModelName(node.KeyAs<EnemyType>());
    node.Check(assets.models.Find(model), fmt::format("there is no model \"{}\"", model));
    const Sprite portrait{"model:" + model};
    const EnemyDesign design = ReadDesign(node, shots);
    return {.DisplayName = node["name"].As<std::string>(),
            .Prefab = design,
            .Stats = ReadStats(node, design),
            .OffscreenTracker = portrait,
            .UnlockIcon = portrait,
            .UnlockDescription = node["text"].As<std::string>(),
            .EnemyOffset = node.Get("hudBarOffset", Vec2{0}),
            .UsesHudBar = node.Has("hudBarOffset")};
}

}  // namespace

// Goes through the enum rather than through the file's keys, so a newly added enemy type needs a
// record before the content loads again.
EnemyDatabase ReadEnemies(const ContentNode& root, const Assets& assets, const ShotTable& shots) {
    EnemyDatabase database;
    for (const EnemyType type : EnumValues<EnemyType>()) {
        database.enemyDictionary[type] = ReadEnemy(root[NameOf(type)], assets, shots);
    }
    return database;
}

}  // namespace Orvane::Valdrost
