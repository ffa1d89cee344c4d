#pragma once

namespace Orvane::Valdrost {

/// The numbers of one tower type at one level. The same record carries what runes add to them.
struct TowerStat {
    float radius = 0;
    /// Seconds between beats.
    float fireInterval = 0;
    float projectileSpeed = 0;
    /// Health taken by a hit, or given by a healing tower's pulse.
    float damage = 0;
    float shieldDamage = 0;
    /// What a critical hit adds, as a multiple of the damage.
    float critDamageModifierPercent = 0;
    float critDamageProbability = 0;
    /// Links of a lightning chain, or enemies that a bolt passes through.
    int count = 0;
    /// A tower with none cannot be hurt.
    float MaxHealth = 0;
    /// The speed factor of an ice shot, and the seconds that it lasts.
    float buffValue = 0;
    float buffDuration = 0;
    int TowerCost = 0;
    int SellCost = 0;
    /// The price of the next level.
    int UpgradeCost = 0;
};

}  // namespace Orvane::Valdrost
