/*
 * Lists the kinds of boost and gives each its printable name.
 */
#pragma once

#include "platform/core/EnumNames.h"

namespace Orvane::Valdrost {

/// What a level-up boost or a talent does.
enum class EStatBoost {
    ENone,
    EBoostDamage,
    EBoostCritDamage,
    EBoostAttackSpeed,
    EBoostCritChance,
    EBoostHealth,
    ELevelUpgrade,
    ETowerUnlock,
    EAddCoins,
    EAll
};

// Names are matched by position, so a new boost needs its name at the same place here: value 3
// reads "EBoostAttackSpeed".
constexpr auto EnumNames(EStatBoost) {
    return NameList("ENone", "EBoostDamage", "EBoostCritDamage", "EBoostAttackSpeed", "EBoostCritChance",
                    "EBoostHealth", "ELevelUpgrade", "ETowerUnlock", "EAddCoins", "EAll");
}

}  // namespace Orvane::Valdrost
