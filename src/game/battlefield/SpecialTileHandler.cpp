/*
 * Keeps a list of the enemies inside a trigger and applies the tile's effect to them. Ice acts on
 * entry and exit, while magma and health start a routine for each enemy. Leaving takes the enemy
 * off the list, which its routine notices the next time it wakes.
 */
#include "game/battlefield/SpecialTileHandler.h"

#include "game/units/enemies/BaseEnemyController.h"
#include "platform/core/Log.h"

namespace Orvane::Valdrost {

using Enemy::BaseEnemyController;

SpecialTileHandler::SpecialTileHandler(TileType inTileType, const SpecialTileData& specialTileData, Collider& trigger)
    : tileType(inTileType),
      EffectValue(specialTileData.GetComponentEffectValue(inTileType)),
      EffectDuration(specialTileData.GetComponentEffectDuration(inTileType)) {
    trigger.triggerEnter.Add(Bind(*this, &SpecialTileHandler::OnUnitEntered));
    trigger.triggerExit.Add(Bind(*this, &SpecialTileHandler::OnUnitLeft));
}

void SpecialTileHandler::OnStart() {
    if (tileType != TileType::DEFAULT) EventController::TriggerEvent(EventID::EVENT_SPEICAL_TILE_ACTIVE, tileType);
    Log::Info("Im a special special tile !");
}

void SpecialTileHandler::OnUnitEntered(Collider& other) {
    const Unit unit = BaseEnemyController::Of(other);
    if (!unit) return;
    TileEnemies.push_back(unit);

    if (tileType == TileType::ICE) unit->MovementHandler().ReduceSpeed(EffectValue);
    const bool pulses = tileType == TileType::MAGMA || tileType == TileType::HEALTH;
    // A second routine for the same enemy would double its pulses.
    if (pulses && std::ranges::count(pulsing, unit) == 0) StartRoutine(PulseRepeatedly(unit));
}

void SpecialTileHandler::OnUnitLeft(Collider& other) {
    // The dead leave too.
    const Unit unit = other.Object().Find<BaseEnemyController>();
    // The erase also tells whether this tile had listed the enemy. If not, there is no effect of
    // this tile to undo.
    if (!unit || std::erase(TileEnemies, unit) == 0) return;

    switch (tileType) {
        case TileType::ICE: unit->MovementHandler().ResetSpeed(); break;
        case TileType::MAGMA: unit->StopMagmaDamageFeedback(); break;
        case TileType::HEALTH: unit->StopHealingFeedback(); break;
        case TileType::DEFAULT: break;
    }
}

Routine SpecialTileHandler::PulseRepeatedly(Unit unit) {
    pulsing.push_back(unit);
    // The handle is tested anew after each wait, as the enemy may be gone by then. With a duration
    // of 1, an enemy that stays for 2.5 seconds is pulsed at 0, 1 and 2.
    while (unit && std::ranges::count(TileEnemies, unit) > 0) {
        Pulse(*unit);
        co_await Seconds{EffectDuration};
    }
    std::erase(pulsing, unit);
}

// Treats whatever is not `HEALTH` as magma, so only the two pulsing types may get here, which
// `OnUnitEntered` sees to.
void SpecialTileHandler::Pulse(BaseEnemyController& unit) const {
    Enemy::EnemyCombatHandler& combat = unit.CombatHandler();
    if (tileType == TileType::HEALTH) return combat.Heal(EffectValue);
    // At every pulse, because leaving the magma tile before this one has put the flames out.
    unit.PlayMagmaDamageFeedback();
    combat.TakeDamage(combat.CreateDamage(nullptr, EffectValue));
}

}  // namespace Orvane::Valdrost
