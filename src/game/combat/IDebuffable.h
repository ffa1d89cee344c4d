#pragma once

#include "game/combat/Damage.h"

namespace Orvane::Valdrost {

/// A slow: a speed factor, for so many seconds.
struct DebuffData {
    float value = 1;
    float duration = 0;
};

/// A combatant that shots can slow.
class IDebuffable {
public:
    /// Takes the hit, and the slow with it if the hit is a `SLOWING` one. Only the latest slow counts.
    virtual void ApplyDebuff(const Damage& damage, DebuffData debuffData) = 0;
    /// The frost of an ice shot. It does not take on what is iced already.
    virtual void ApplyIce(DebuffData frost) = 0;

protected:
    ~IDebuffable() = default;
};

}  // namespace Orvane::Valdrost
