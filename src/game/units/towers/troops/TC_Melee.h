#pragma once

#include "game/units/towers/troops/BaseTroopBehaviour.h"

namespace Orvane::Valdrost {

/// The troop that fights hand to hand.
class TC_Melee final : public BaseTroopBehaviour {
public:
    explicit TC_Melee(const Settings& inSettings);
};

}  // namespace Orvane::Valdrost
