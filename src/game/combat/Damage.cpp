/*
 * Decides by one random draw whether a hit turns critical, and raises only its own copy: a Value
 * of 10 with a modifier of 0.5 becomes 15.
 */
#include "game/combat/Damage.h"

#include "platform/core/Random.h"
#include "platform/core/Services.h"

namespace Orvane::Valdrost {

bool CheckProbability(float chance) { return Service<Random>().Value() <= Clamp01(chance); }

Damage RollCritical(Damage hit, float probability, float modifier) {
    if (CheckProbability(probability)) {
        hit.Value += hit.Value * modifier;
        hit.IsCritHit = true;
    }
    return hit;
}

}  // namespace Orvane::Valdrost
