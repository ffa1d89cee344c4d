#pragma once

#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

/// Does nothing but stand in the way.
class WallTower final : public TowerBase {
public:
    using TowerBase::TowerBase;
};

}  // namespace Orvane::Valdrost
