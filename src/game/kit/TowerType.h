/*
 * Defines the tower types and their text names; a value inserted before `All` renumbers `All`, and
 * the name list has to keep the same order.
 */
#pragma once

#include "platform/core/EnumNames.h"

/// The numbers are stored in saves.
enum class TowerType {
    None,
    Archer,
    King,
    Cannon,
    Trap,
    Troop,
    Ballista,
    Healing,
    Dragon,
    Sniper,
    Mage,
    Laser,
    TowerGuard,
    Tesla,
    Wall,
    Ice,
    All
};

constexpr auto EnumNames(TowerType) {
    return NameList("None", "Archer", "King", "Cannon", "Trap", "Troop", "Ballista", "Healing", "Dragon", "Sniper",
                    "Mage", "Laser", "TowerGuard", "Tesla", "Wall", "Ice", "All");
}
