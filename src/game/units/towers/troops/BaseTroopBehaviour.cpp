/*
 * Drives a troop by its state: the tower's orders and the distances checked in each unpaused frame
 * choose the state, and the state objects start the moving and striking. A first life and a
 * revived one both begin in `BeginLife`.
 */
#include "game/units/towers/troops/BaseTroopBehaviour.h"

#include "game/kit/GameplayPause.h"

namespace Orvane::Valdrost {

void BaseTroopBehaviour::InitTroop(SceneObject& spot) {
    troopSpot = &spot;
    BeginLife();
}

void BaseTroopBehaviour::Ressurect() {
    Object().SetActive(true);
    Combat().Ressurect();
    BeginLife();
}

void BaseTroopBehaviour::BeginLife() {
    currentEnemy = nullptr;
    // Needed for each life, since a death drops the listeners.
    RegisterTroopDeath(Bind(*this, &BaseTroopBehaviour::HandleTroopDeath));
    ToggleAISystems(!GameplayPause::IsPaused());
    // Forced, because a new troop already counts as `IDLE` and a revived one is in `DEATH`, and
    // either would be refused.
    ChangeState(TroopStates::IDLE, true);
}

void BaseTroopBehaviour::HandleTroopDeath() {
    PlayIfSet(settings.deathFeedback);
    ChangeState(TroopStates::DEATH);
}

void BaseTroopBehaviour::UpdateEnemy(Enemy::BaseEnemyController& enemy) {
    currentEnemy = enemy;
    // `ChangeState` refuses the state it is in, so a chasing troop is sent to its new enemy
    // directly. A fighting one goes back to `CHASE` and must come within reach again to strike the
    // new enemy.
    if (currentState == TroopStates::CHASE) {
        pTroopMovement().MoveTo(enemy.Object());
    } else {
        ChangeState(TroopStates::CHASE);
    }
}

void BaseTroopBehaviour::RemoveEnemy() {
    currentEnemy = nullptr;
    if (currentState != TroopStates::IDLE) ChangeState(TroopStates::RETURN);
}

void BaseTroopBehaviour::ChangeState(TroopStates newState, bool force) {
    if (!force && (newState == currentState || currentState == TroopStates::DEATH)) return;
    currentState = newState;
    pStateMachine.SetCurrentState(newState);
}

void BaseTroopBehaviour::ToggleAISystems(bool enable) {
    paused = !enable;
    pNavAgent().isStopped = paused;
    enemyAnimationHandler.SetFrozen(paused);
}

void BaseTroopBehaviour::OnFrame(float deltaTime) {
    if (paused) return;
    if (currentState == TroopStates::RETURN && pNavAgent().RemainingDistance() <= settings.remainingDistOffset) {
        ChangeState(TroopStates::IDLE);
    }
    if (currentEnemy && glm::distance(Position(), currentEnemy->Position()) <= Combat().pAttackRange()) {
        ChangeState(TroopStates::ATTACK);
    }
    Combat().CustomUpdate(deltaTime);
}

}  // namespace Orvane::Valdrost
