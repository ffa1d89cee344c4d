#pragma once

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"

#include <string>

struct Effect;
struct Model;

namespace Orvane::Valdrost {

/// The class that gives a tower its behaviour.
enum class TowerClass { Projectile, Artillary, Ballista, Sniper, Chain, DotAoE, Heal, Trap, Troop, Wall, King };

constexpr auto EnumNames(TowerClass) {
    return NameList("Projectile", "Artillary", "Ballista", "Sniper", "Chain", "DotAoE", "Heal", "Trap", "Troop", "Wall",
                    "King");
}

/// The soldiers of a troop tower. They strike with the tower's numbers.
struct TroopDesign {
    const Model* model = nullptr;
    /// How many there are at the first level; each further level adds one.
    int minTroops = 0;
    float maxHealth = 0;
    float attackRange = 0;
    float speed = 0;
};

/// What a tower's template is built from: everything about it that does not change with its level.
struct TowerDesign {
    TowerClass towerClass = TowerClass::Wall;
    /// Every tower can hit what walks.
    bool hitsAir = false;
    /// The pool tag of a shooting tower's shot.
    std::string shot;
    /// Picks again whenever its range changes, instead of staying on the enemy that came first.
    bool alwaysTargetClosestEnemy = false;
    /// How far lightning jumps from the first enemy.
    float lightningRange = 0;
    /// An area tower that burns one enemy with a beam.
    bool isSingleTarget = false;
    /// The width of an area tower's flame or beam.
    float width = 0;
    /// The particles of its work: a muzzle flash, a flame, the sparks at a beam's end, a pulse. May be null.
    const Effect* effect = nullptr;
    /// A sound tag, for a type that has no firing sound of its own. May be empty.
    std::string sound;
    /// Of its beam.
    Color color;
    TroopDesign troops;
};

}  // namespace Orvane::Valdrost
