#pragma once

#include "game/catalog/SpecialTileData.h"
#include "platform/physics/Collider.h"

namespace Orvane::Valdrost {

namespace Enemy {
class BaseEnemyController;
}

/// Slows, heals or burns the enemies that stand in its trigger. It works on plain time, so a pause does not stop it.
class SpecialTileHandler final : public Component {
public:
    SpecialTileHandler(TileType inTileType, const SpecialTileData& specialTileData, Collider& trigger);

private:
    using Unit = Handle<Enemy::BaseEnemyController>;

    void OnStart() override;

    void OnUnitEntered(Collider& other);
    void OnUnitLeft(Collider& other);
    Routine PulseRepeatedly(Unit unit);
    void Pulse(Enemy::BaseEnemyController& unit) const;

    TileType tileType;
    float EffectValue;
    float EffectDuration;
    /// In order of entry.
    std::vector<Unit> TileEnemies;
    /// Those whose routine is running. One that steps off and on again between two pulses keeps its routine.
    std::vector<Unit> pulsing;
};

}  // namespace Orvane::Valdrost
