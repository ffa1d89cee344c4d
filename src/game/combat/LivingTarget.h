#pragma once

#include "game/combat/IDamageable.h"

namespace Orvane::Valdrost {

/// A combatant in one of its lives. It tests false from the moment that life ends, even when the same object has
/// come out of its pool again.
class LivingTarget {
public:
    LivingTarget() = default;
    explicit LivingTarget(IDamageable* inCombatant)
        : combatant(inCombatant), lifeNumber(inCombatant ? inCombatant->LifeNumber() : 0) {}

    IDamageable* Get() const {
        IDamageable* found = combatant.Get();
        return found && found->LifeNumber() == lifeNumber && found->IsAlive() ? found : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Handle<IDamageable> combatant;
    std::uint32_t lifeNumber = 0;
};

/// A point to aim at. One on a combatant is let go when that combatant dies.
class AimPoint {
public:
    AimPoint() = default;
    explicit AimPoint(SceneObject& inPoint) : point(inPoint) {
        IDamageable* found = inPoint.FindInParents<IDamageable>();
        owner = LivingTarget{found};
        hasOwner = found != nullptr;
    }

    /// Null once it is let go.
    SceneObject* Get() const { return hasOwner && !owner ? nullptr : point.Get(); }
    /// The living combatant that it is on, or null.
    IDamageable* Owner() const { return owner.Get(); }

private:
    Handle<SceneObject> point;
    LivingTarget owner;
    bool hasOwner = false;
};

}  // namespace Orvane::Valdrost
