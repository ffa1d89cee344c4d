/*
 * Adds a timed search for towers to the chase, and to the attack either a strike per cooldown or
 * one blast that also spends the unit.
 */
#include "game/units/enemies/states/TowerBusterStates.h"

#include "game/units/enemies/EnemyManager.h"
#include "game/units/towers/TowerBase.h"

namespace Orvane::Valdrost::Enemy {

void TB_ChaseState::Enter() {
    detectionTimer = 0;
    ChaseState::Enter();
}

void TB_ChaseState::FrameStep(float deltaTime) {
    ChaseState::FrameStep(deltaTime);
    // The base step may just have gone over to attack or idle, and a search from here could then
    // swap the target under the new state.
    if (Controller.CurrentState() != StateID) return;

    detectionTimer += deltaTime;
    if (detectionTimer < Controller.Design().DetectionInterval) return;
    // Time beyond the interval is dropped: with an interval of 0.5 and frames of 0.2, the search
    // comes on the third frame, at 0.6, and counts again from 0.
    detectionTimer = 0;
    CheckForTowers();
}

void TB_ChaseState::CheckForTowers() const {
    if (!Combat().IsTargetingKing()) return;
    const float range = Controller.Design().DetectionRange;
    for (const TowerBase* tower : EnemyManager::Instance()->GetTowersWithinRange(Controller.Position(), range)) {
        if (tower->IsEngagementMaxed() || Controller.HasGivenUpOn(*tower->HealthHandler())) continue;
        Combat().SetTarget(tower->HealthHandler());
    }
}

void TB_AttackState::Enter() {
    timer = 0;
    AttackState::Enter();
}

void TB_AttackState::Fight(float deltaTime) {
    timer += deltaTime;
    if (timer < Controller.Stats().AttackCooldown) return;
    timer = 0;
    Combat().AttackCurrentTarget();
}

void SB_AttackState::Fight(float /*deltaTime*/) {
    Combat().AttackTargetsInRange(GetAllTargetsInRange());
    // The blast comes first, because this blow is meant for the unit itself and its death takes it
    // out of play.
    Combat().TakeDamage({.Value = Controller.Stats().MaxHealth});
}

std::span<Collider* const> SB_AttackState::GetAllTargetsInRange() {
    const LayerMask towers = EnemyManager::Instance()->towerLayer;
    Service<Physics>().OverlapSphere(Controller.Position(), Controller.Stats().AttackRange, towers, targetsInRange);
    return targetsInRange;
}

}  // namespace Orvane::Valdrost::Enemy
