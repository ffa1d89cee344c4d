/*
 * Steers a unit between standing, chasing and attacking by asking the combat handler each frame
 * about its target. A living target turns idle into chase, and coming within range turns chase
 * into attack. The way back is by steps: an attack that loses its target goes to chase, which goes
 * to idle if nothing living is left.
 */
#include "game/units/enemies/states/ChaserStates.h"

#include "platform/core/Random.h"
#include "platform/core/Services.h"

namespace Orvane::Valdrost::Enemy {

void IdleState::Enter() {
    Stand();
    CheckForTarget();
}

void IdleState::CheckForTarget() const {
    if (Combat().HasLivingTarget()) Controller.ChangeState(EnemyStates::CHASE);
}

void ChaseState::Enter() {
    // Exit removes this same binding; without that pairing, a state that serves several lives
    // would pile up listeners.
    Combat().OnTargetLost.Add(Bind(*this, &ChaseState::OnTargetLost));
    MoveToTarget();
}

void ChaseState::FrameStep(float /*deltaTime*/) {
    if (Combat().HasLivingTarget() && Combat().IsCurrentTargetInAttackRange()) {
        Controller.ChangeState(EnemyStates::ATTACK);
    } else {
        // Also taken when the target has died, since MoveToTarget itself then falls back to idle.
        MoveToTarget();
    }
}

float ChaseState::GetRandomValue(float value1, float value2) {
    return Service<Random>().Below(2) == 0 ? value1 : value2;
}

void ChaseState::MoveToTarget() const {
    if (Combat().HasLivingTarget()) {
        Controller.Chase(CreateOffset());
    } else {
        Controller.ChangeState(EnemyStates::IDLE);
    }
}

void AttackState::Enter() {
    if (!Combat().IsCurrentTargetInAttackRange()) return Controller.ChangeState(EnemyStates::CHASE);
    Mover().StopMoving();
    Mover().LookAtTarget(Combat().GetTarget()->Position(), 0);
}

void AttackState::FrameStep(float deltaTime) {
    if (Combat().HasLivingTarget() && Combat().IsCurrentTargetInAttackRange()) {
        Fight(deltaTime);
    } else {
        Controller.ChangeState(EnemyStates::CHASE);
    }
}

}  // namespace Orvane::Valdrost::Enemy
