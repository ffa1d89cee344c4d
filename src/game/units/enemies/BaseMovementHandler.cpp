/*
 * Turns an enemy's orders into settings on its agent. Each order records whether a route is being
 * followed, and that flag decides what an arrival means. Orders switch `canMove` while the pause
 * switches `isStopped`, so an order given during a pause does not end it. Every change of speed or
 * ice ends in `PushSpeed`.
 */
#include "game/units/enemies/BaseMovementHandler.h"

#include "game/kit/GameplayPause.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "platform/animation/Tween.h"

namespace Orvane::Valdrost::Enemy {

void BaseMovementHandler::OnWake() {
    _agent.targetReached.Add(Bind(*this, &BaseMovementHandler::OnTargetReached));
    EventController::StartListening(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE,
                                    Bind(*this, &BaseMovementHandler::TogglePause));
}

void BaseMovementHandler::Init() {
    StopMoving();
    // Asked for directly, since a life may begin in the middle of a pause, after the toggle was
    // announced.
    _agent.isStopped = GameplayPause::IsPaused();
    _agent.RearmTargetReached();
    // Cleared before `RemoveIceBuff`, which pushes the speed and would still count the old tiles.
    iceTileCount = 0;
    RemoveIceBuff();
}

void BaseMovementHandler::CustomUpdate() const { Controller.AnimationHandler().SetForwardSpeed(LooksBusy() ? 1 : 0); }

void BaseMovementHandler::SetPath(std::span<const Vec3> unitSetPath) {
    isFollowingRoute = true;
    _agent.canMove = true;
    FollowPath(unitSetPath);
}

void BaseMovementHandler::MoveTo(Vec3 targetPosition) {
    isFollowingRoute = false;
    _agent.canMove = true;
    _agent.SetDestination(targetPosition);
}

void BaseMovementHandler::StopMoving() {
    isFollowingRoute = false;
    _agent.canMove = false;
    _agent.ClearPath();
}

void BaseMovementHandler::LookAtTarget(Vec3 target, float rotationTime) {
    Tween::LookAt(Object(), target, {.duration = rotationTime});
}

void BaseMovementHandler::OnTargetReached() {
    if (isFollowingRoute) {
        DestinationReached.Raise();
    } else {
        // A chase's end must not use up the signal, or the route's end would go unreported. After
        // a route it stays spent until `Init`.
        _agent.RearmTargetReached();
    }
}

void BaseMovementHandler::UpdateMovementSpeed(float speed) {
    baseSpeed = speed;
    PushSpeed();
}

void BaseMovementHandler::ReduceSpeed(float multiplier) {
    ++iceTileCount;
    iceTileFactor = multiplier;
    PushSpeed();
}

void BaseMovementHandler::ResetSpeed() {
    iceTileCount = std::max(iceTileCount - 1, 0);
    PushSpeed();
}

void BaseMovementHandler::ApplyMovementBuff(float multiplier, float duration) {
    iceShotFactor = multiplier;
    // Set before the speed is pushed, because `IsIced` reads it. A new shot replaces the factor
    // and time of a running one.
    iceSecondsLeft = duration;
    SetPhase(Phase::Frame, true);
    PushSpeed();
    Controller.ShowIced(true);
    OnIced();
}

void BaseMovementHandler::OnFrame(float deltaTime) {
    iceSecondsLeft -= deltaTime;
    if (!IsIced()) RemoveIceBuff();
}

void BaseMovementHandler::RemoveIceBuff() {
    iceSecondsLeft = 0;
    SetPhase(Phase::Frame, false);
    PushSpeed();
    Controller.ShowIced(false);
}

void BaseMovementHandler::PushSpeed() {
    // A base of 3 on a tile of 0.5 under a shot of 0.6 gives 0.9.
    _agent.maxSpeed = baseSpeed * (iceTileCount > 0 ? iceTileFactor : 1) * (IsIced() ? iceShotFactor : 1);
}

}  // namespace Orvane::Valdrost::Enemy
