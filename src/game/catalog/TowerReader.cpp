/*
 * Turns the tower file into a TowerLevelData and checks it against the assets and shots that it
 * names. ReadTowers gives each member to ReadTower, which reads the design first, because the
 * tower's class decides which members the levels must have. The levels come next, and last
 * CheckModels looks for the model of each level. The result holds addresses of models and effects,
 * so those must outlive the table.
 */
#include "game/catalog/TowerReader.h"

#include "game/catalog/Assets.h"
#include "game/catalog/CheckedValues.h"
#include "game/catalog/ModelNames.h"

#include <fmt/core.h>

namespace Orvane::Valdrost {

namespace {

// The answer decides whether a shot and its speed are read, whether flyers are targets by default,
// and whether CheckModels may go on to the rig.
bool Shoots(TowerClass towerClass) {
    using enum TowerClass;
    return towerClass == Projectile || towerClass == Artillary || towerClass == Ballista || towerClass == Sniper;
}

/// A member that a record of this kind must have, and that the others may leave out.
template <class Number = float>
Number ReadStat(const ContentNode& node, std::string_view member, bool isNeeded) {
    return isNeeded ? ReadNonNegative<Number>(node[member]) : ReadAmount<Number>(node, member);
}

/// The same, no more than `most`.
template <class Number>
Number ReadStat(const ContentNode& node, std::string_view member, bool isNeeded, Number most) {
    if (isNeeded) return ReadBetween(node[member], Number{0}, most);
    return GetBetween(node, member, Number{0}, Number{0}, most);
}

/// A time or size that must be above 0 and no more than `most`.
float ReadPositive(const ContentNode& node, float most) {
    const float value = ReadPositive(node);
    node.Check(value <= most, fmt::format("must be above 0 and at most {}", most));
    return value;
}

/// Enemies pierced by one bolt, or struck by one chain of lightning.
constexpr int kMostStruck = 100;
/// A tower beats at most once a frame, so a shorter interval would not be kept.
constexpr float kShortestInterval = 0.05f;

TowerStat ReadLevel(const ContentNode& node, TowerClass towerClass, int cost, bool isLast) {
    const bool isIdle = towerClass == TowerClass::Wall || towerClass == TowerClass::King;
    const bool isKing = towerClass == TowerClass::King;
    const bool counts = towerClass == TowerClass::Ballista || towerClass == TowerClass::Chain;
    // Some members become 0 without being read: radius and interval for a wall or king, shot speed
    // for a class that does not shoot, and health for a troop tower, whose soldiers get theirs in
    // ReadTroops. Damage differs: a wall or king may still state it.
    return {.radius = isIdle ? 0 : ReadPositive(node["radius"], kFarthest),
            .fireInterval = isIdle ? 0 : ReadBetween(node["interval"], kShortestInterval, kLongestSpell),
            .projectileSpeed = Shoots(towerClass) ? ReadPositive(node["shotSpeed"]) : 0,
            .damage = ReadStat(node, "damage", !isIdle),
            .shieldDamage = ReadAmount(node, "shieldDamage"),
            .critDamageModifierPercent = ReadAmount(node, "critBonus"),
            .critDamageProbability = GetBetween(node, "critChance", 0.0f, 0.0f, 1.0f),
            .count = ReadStat(node, "count", counts, kMostStruck),
            .MaxHealth = towerClass == TowerClass::Troop ? 0 : ReadPositive(node["health"]),
            .buffValue = ReadAmount(node, "slowFactor"),
            .buffDuration = GetBetween(node, "slowSeconds", 0.0f, 0.0f, kLongestSpell),
            .TowerCost = cost,
            .SellCost = ReadStat(node, "sell", !isKing, kMostCoins),
            // The last level has no upgrade.
            .UpgradeCost = ReadStat(node, "upgrade", !isKing && !isLast, kMostCoins)};
}

TroopDesign ReadTroops(const ContentNode& node, const Assets& assets) {
    return {.model = &assets.models.Read(node["model"]),
            // Each level adds one more, and they stand round one tile.
            .minTroops = ReadBetween(node["count"], 1, 12),
            .maxHealth = ReadPositive(node["health"]),
            .attackRange = ReadPositive(node["reach"], kFarthest),
            .speed = ReadPositive(node["speed"])};
}

void ReadGun(const ContentNode& node, const ShotTable& shots, TowerDesign& design) {
    const ShotDesign& shot = ReadShotName(node["shot"], shots);
    // Two truths are compared, so a ballista tower takes ballista shots alone and the other
    // classes take anything else. An artillery tower that names a ballista shot gives true ==
    // false and is refused.
    const bool fits = (shot.shotClass == ShotClass::Ballista) == (design.towerClass == TowerClass::Ballista);
    node["shot"].Check(fits && !shot.isEnemyShot, "this class of tower cannot fire that shot");
    design.shot = node["shot"].As<std::string>();
    design.alwaysTargetClosestEnemy = node.Get("alwaysRetargets", false);
}

TowerDesign ReadDesign(const ContentNode& node, const Assets& assets, const ShotTable& shots) {
    using enum TowerClass;
    TowerDesign design{.towerClass = node["class"].As<TowerClass>(), .sound = ReadSoundTag(node, "sound")};
    const TowerClass towerClass = design.towerClass;
    // Area, healing and trap towers reach this read even without the member. For the other
    // classes, leaving it out keeps the effect null.
    if (node.Has("effect") || towerClass == DotAoE || towerClass == Heal || towerClass == Trap) {
        design.effect = &assets.effects.Read(node["effect"]);
    }
    // Shooters aim at flyers unless told not to; the others only when told to.
    design.hitsAir = node.Get("hitsAir", Shoots(towerClass));
    if (Shoots(towerClass)) ReadGun(node, shots, design);
    if (towerClass == Chain) design.lightningRange = ReadPositive(node["lightningRange"], kFarthest);
    if (towerClass == Troop) design.troops = ReadTroops(node["troops"], assets);
    if (towerClass == DotAoE) {
        design.width = ReadPositive(node["width"], kFarthest);
        // The member itself is the switch: there is no separate flag, and its value gives the
        // beam's colour.
        design.isSingleTarget = node.Has("beam");
        if (design.isSingleTarget) design.color = assets.models.Colors().Read(node["beam"]);
    }
    return design;
}

/// The model of each level must exist, and be able to let a shot go if the tower waits for that.
void CheckModels(const ContentNode& node, const TowerStatCollection& tower, const Assets& assets) {
    const TowerClass towerClass = tower.design.towerClass;
    for (int level = 0; level < std::ssize(tower.towerStatCollection); ++level) {
        // The name is built from the type and the level index, counted from 0, so a level added to
        // the file needs a model to go with it.
        const std::string name = ModelName(tower.towerType, level);
        const Model* model = assets.models.Find(name);
        node.Check(model, fmt::format("there is no model \"{}\"", name));
        // Artillary, Ballista and Sniper go on to the rig check. Projectile shoots as well, but
        // needs no such state.
        if (!Shoots(towerClass) || towerClass == TowerClass::Projectile) continue;
        const Rig& rig = assets.rigs.For(*model);
        const int shooting = rig.FindState("Bomb");
        // The first test guards the second: a negative index means that there is no such state,
        // and it must not reach states[shooting].
        node.Check(shooting >= 0 && !rig.states[shooting].events.empty(),
                   fmt::format("the rig of \"{}\" has no \"Bomb\" state that lets a shot go", name));
    }
}

TowerStatCollection ReadTower(const ContentNode& node, const Assets& assets, const ShotTable& shots) {
    const auto type = node.KeyAs<TowerType>();
    // The icon is not read from the file but named after the model of the first level. Without an
    // arena the unlock level is -1, which keeps the tower out of GetUnlockedTowers.
    TowerStatCollection tower{.DisplayName = node["name"].As<std::string>(),
                              .towerType = type,
                              .Icon = {"model:" + ModelName(type, 0)},
                              .UnlockDescription = node["text"].As<std::string>(),
                              .unlockLevel = node.Get("arena", -1),
                              .MaxEngagementWeight = GetBetween(node, "attackers", 2.0f, 0.0f, 100.0f),
                              .design = ReadDesign(node, assets, shots)};
    const TowerClass towerClass = tower.design.towerClass;
    // Holds both ways: the king must have the King class, and no other type may have it.
    node["class"].Check((type == TowerType::King) == (towerClass == TowerClass::King), "only the king is a King");

    // Belongs to the tower, not to a level, so every level gets the same TowerCost.
    const int cost = ReadStat(node, "cost", towerClass != TowerClass::King, kMostCoins);
    const std::vector<ContentNode> levels = node["levels"].Items();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // With three levels the last flag is true at index 2, since 2 + 1 == 3, and that level may
        // leave out its upgrade price.
        tower.towerStatCollection.push_back(ReadLevel(levels[level], towerClass, cost, level + 1 == levels.size()));
    }
    node["levels"].Check(!tower.towerStatCollection.empty(), "must not be empty");
    CheckModels(node, tower, assets);
    return tower;
}

}  // namespace

TowerLevelData ReadTowers(const ContentNode& root, const Assets& assets, const ShotTable& shots) {
    TowerLevelData table;
    for (const ContentNode& node : root.Members()) table.towerStatCollections.push_back(ReadTower(node, assets, shots));
    for (const TowerType type : EnumValues<TowerType>()) {
        // None and All are enumerators that stand for no tower, so the file may lack them. Every
        // other type is required.
        const bool isTower = type != TowerType::None && type != TowerType::All;
        root.Check(!isTower || table.Find(type), fmt::format("the tower \"{}\" is missing", NameOf(type)));
    }
    return table;
}

}  // namespace Orvane::Valdrost
