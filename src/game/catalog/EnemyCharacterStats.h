#pragma once

#include "game/catalog/Loot.h"

#include <vector>

namespace Orvane::Valdrost::Enemy {

/// The numbers of one enemy. A healer's aura reads the three attack values as its amount, radius and interval.
struct EnemyCharacterStats {
    /// Of one attack, and what the king loses when the unit walks in.
    float AttackDamage = 0;
    /// From its centre to its target's. Also the radius of a bomber's blast.
    float AttackRange = 0;
    float AttackCooldown = 0;
    float MaxHealth = 0;
    float MovementSpeed = 0;
    bool CanDropXP = false;
    /// Its coins fly as a shower instead of as one.
    bool CanDropBag = false;
    /// The first line of each type counts.
    std::vector<Loot> LootTable;
    bool IsShielded = false;
    float ShieldHealth = 0;
    float ProjectileSpeed = 0;
};

}  // namespace Orvane::Valdrost::Enemy
