#pragma once

#include "game/units/enemies/states/BaseEnemyState.h"

namespace Orvane::Valdrost::Enemy {

// The states of a unit that makes for its target and stops to attack it.

/// Stands for as long as there is no living target.
class IdleState : public BaseEnemyState {
public:
    explicit IdleState(BaseEnemyController& controller) : BaseEnemyState(EnemyStates::IDLE, controller) {}

    void Enter() override;
    void FrameStep(float /*deltaTime*/) override { CheckForTarget(); }

private:
    void CheckForTarget() const;
};

/// Goes for the target until it is in range.
class ChaseState : public BaseEnemyState {
public:
    explicit ChaseState(BaseEnemyController& controller) : BaseEnemyState(EnemyStates::CHASE, controller) {}

    void Enter() override;
    void FrameStep(float deltaTime) override;
    void Exit() override { Combat().OnTargetLost.Remove(Bind(*this, &ChaseState::OnTargetLost)); }

    /// One of the two, by the toss of a coin.
    static float GetRandomValue(float value1, float value2);

protected:
    /// Where it aims beside the target, so that a group arrives abreast.
    virtual Vec3 CreateOffset() const { return kRight * Controller.DestinationOffseter; }

private:
    void MoveToTarget() const;
    void OnTargetLost() { Controller.ChangeState(EnemyStates::IDLE); }
};

/// Faces the target and leaves the timing of the blows to the combat handler.
class AttackState : public BaseEnemyState {
public:
    explicit AttackState(BaseEnemyController& controller) : BaseEnemyState(EnemyStates::ATTACK, controller) {}

    void Enter() override;
    void FrameStep(float deltaTime) override;

protected:
    /// One frame with a living target in range.
    virtual void Fight(float /*deltaTime*/) { Combat().StartAttackingCurrentTarget(); }
};

}  // namespace Orvane::Valdrost::Enemy
