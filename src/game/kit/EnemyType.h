/*
 * Numbers the kinds of enemy and gives each the name by which its pool is found.
 */
#pragma once

#include "platform/core/EnumNames.h"

namespace Orvane::Valdrost {

/// The numbers are stored in saves, and each name is the tag of that type's pool.
enum class EnemyType {
    // Counting starts here at 0, so BOSS is 3 and SPECTER 27. A type inserted further up would
    // shift those after it and change what existing saves mean; add new ones at the end.
    SMALL,
    MEDIUM,
    LARGE,
    BOSS,
    TOWER_BUSTER,
    SUICIDE_BOMBER,
    SHIELD,
    ARCHER,
    HEAVY_ARCHER,
    CANNON_ENEMY,
    CATAPULT,
    ORC,
    SKELETON,
    LIZARD_WARRIOR,
    BAT,
    STING_RAY,
    BLACK_KNIGHT,
    GOLEM,
    CHEST_MONSTER,
    EVIL_MAGE,
    SALAMANDER,
    RAT_ASSASSIN,
    FLYING_DEMON,
    DRAGON,
    BATTLE_BEE,
    CRAB_MONSTER,
    SPIDER,
    SPECTER
};

// Follows the enumerators' order exactly, since a swapped pair would send a type to another's
// pool.
constexpr auto EnumNames(EnemyType) {
    return NameList("SMALL", "MEDIUM", "LARGE", "BOSS", "TOWER_BUSTER", "SUICIDE_BOMBER", "SHIELD", "ARCHER",
                    "HEAVY_ARCHER", "CANNON_ENEMY", "CATAPULT", "ORC", "SKELETON", "LIZARD_WARRIOR", "BAT", "STING_RAY",
                    "BLACK_KNIGHT", "GOLEM", "CHEST_MONSTER", "EVIL_MAGE", "SALAMANDER", "RAT_ASSASSIN", "FLYING_DEMON",
                    "DRAGON", "BATTLE_BEE", "CRAB_MONSTER", "SPIDER", "SPECTER");
}

}  // namespace Orvane::Valdrost
