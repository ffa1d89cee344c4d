#include "game/units/towers/KingTower.h"

namespace Orvane::Valdrost {

void KingTower::OnStart() {
    InitTower();
    EventController::StartListening(EventID::KING_TAKE_DAMAGE, Bind(*this, &KingTower::OnKingTakeDamage));
    // A match has one result: a shot still in flight cannot fell a king who has won.
    EventController::StartListening(EventID::EVENT_GAME_OVER,
                                    Bind(*HealthHandler(), &TowerHealthHandler::MakeInvulnerable));
}

}  // namespace Orvane::Valdrost
