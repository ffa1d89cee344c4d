/*
 * Redraws the beam after each frame from the tower's muzzle and target, with signals keeping the
 * attack and pause flags up to date.
 */
#include "game/units/towers/LaserVisualHandler.h"

#include "game/kit/GameplayPause.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "platform/visual/LineRenderer.h"

namespace Orvane::Valdrost {

void LaserVisualHandler::OnWake() {
    // The event tells only of changes, so a pause that began earlier has to be read here.
    isPaused = GameplayPause::IsPaused();
    EventController::StartListening(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE,
                                    Bind(*this, &LaserVisualHandler::OnPauseToggled));
    dotAoETower.OnAttackStatusChanged.Add(Bind(*this, &LaserVisualHandler::OnAttackStatusChanged));
}

void LaserVisualHandler::OnAfterFrame(float /*deltaTime*/) {
    const Enemy::BaseEnemyController* target = dotAoETower.Target();
    // The target is tested too, as it can vanish before the tower reports that it has stopped
    // attacking.
    const bool isShown = isAttacking && !isPaused && target;
    laserBeam.Object().SetActive(isShown);
    if (!isShown) return;

    const Vec3 start = dotAoETower.MuzzlePosition();
    const Vec3 end = MoveTowards(target->HitPoint().Position(), start, kLaserBeamOffset);
    laserBeam.points = {start, end};
    laserBeam.Object().SetPosition(end);
}

}  // namespace Orvane::Valdrost
