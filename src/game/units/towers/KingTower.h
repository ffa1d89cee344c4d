#pragma once

#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost {

/// The tower that the player defends. It stands from the start, never attacks, and is hurt by every enemy that
/// walks in. It needs a health handler.
class KingTower final : public TowerBase {
public:
    using TowerBase::TowerBase;

private:
    void OnStart() override;
    /// It goes only with its scene, which nobody needs to be told.
    void OnDestroy() override {}

    void OnKingTakeDamage(EventPayload arg) { HealthHandler()->TakeDamage(arg.As<float>()); }
};

}  // namespace Orvane::Valdrost
