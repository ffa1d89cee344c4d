#pragma once

#include "platform/core/EnumNames.h"

#include <string>

namespace Orvane::Valdrost::Enemy {

enum class MovementType { GROUNDED, FLYING };

constexpr auto EnumNames(MovementType) { return NameList("GROUNDED", "FLYING"); }

/// The class that gives an enemy its behaviour.
enum class UnitClass { Small, Medium, Large, Bat, Boss, Shield, Ranged, SuicideBomber, TowerBuster };

constexpr auto EnumNames(UnitClass) {
    return NameList("Small", "Medium", "Large", "Bat", "Boss", "Shield", "Ranged", "SuicideBomber", "TowerBuster");
}

/// What an enemy's template is built from: everything about it that a wave cannot change.
struct EnemyDesign {
    UnitClass unitClass = UnitClass::Small;
    MovementType movementType = MovementType::GROUNDED;
    /// It turns on the towers that it passes.
    bool isTowerBuster = false;
    /// It carries an aura that heals the enemies around it.
    bool isHealer = false;
    /// How much of a tower's engagement limit it takes up.
    int EngagementWeight = 1;
    /// How far, and how often, a tower buster looks for towers.
    float DetectionRange = 8;
    float DetectionInterval = 0.25f;
    /// Its speed factor in a trap.
    float slowModifier = 0.6f;
    /// Of its body, which shots and ranges touch.
    float radius = 1.2f;
    /// The pool tag of a ranged unit's shot.
    std::string shot;
};

}  // namespace Orvane::Valdrost::Enemy
