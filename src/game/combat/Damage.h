#pragma once

#include "platform/core/Handle.h"

namespace Orvane::Valdrost {

class IDamageable;

enum class DamageType { PHYSICAL, SLOWING, STUNNING, TROOP };

/// One hit, on its way from whoever deals it to whoever takes it.
struct Damage {
    /// Only blows at close quarters name who dealt them.
    Handle<IDamageable> Attacker;
    Handle<IDamageable> Target;
    /// Taken from health.
    float Value = 0;
    /// Taken from a shield instead, while one stands.
    float ArmorDamage = 0;
    DamageType Type = DamageType::PHYSICAL;
    bool IsCritHit = false;
    /// The speed factor of an ice shot, and the seconds that it lasts.
    float DebuffValue = 0;
    float DebuffDuration = 0;

    void AlterDamage(float value) { Value = value; }
    void SetInteractors(Handle<IDamageable> attacker, Handle<IDamageable> target) {
        Attacker = attacker;
        Target = target;
    }
};

/// Draws once: true with the given chance.
bool CheckProbability(float chance);

/// `hit`, or with the given chance a critical one that adds `modifier` times its value.
Damage RollCritical(Damage hit, float probability, float modifier);

}  // namespace Orvane::Valdrost
