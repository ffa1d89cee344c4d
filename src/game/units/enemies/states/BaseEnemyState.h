#pragma once

#include "game/units/enemies/BaseEnemyController.h"

namespace Orvane::Valdrost::Enemy {

/// One thing that an enemy can be doing. A state is made once and serves all of its unit's lives.
class BaseEnemyState : public GenericFSM::State<EnemyStates> {
public:
    BaseEnemyState(EnemyStates id, BaseEnemyController& inController) : State(id), Controller(inController) {}

    // The registry drives an enemy in its frame step only.
    void PhysicsStep() final {}
    void AfterFrameStep() final {}

protected:
    EnemyCombatHandler& Combat() const { return Controller.CombatHandler(); }
    BaseMovementHandler& Mover() const { return Controller.MovementHandler(); }

    void Stand() const {
        Controller.AnimationHandler().SetForwardSpeed(0);
        Mover().StopMoving();
    }

    BaseEnemyController& Controller;
};

/// Leaves the unit to the path that its mover was given.
class ShellState final : public BaseEnemyState {
public:
    explicit ShellState(BaseEnemyController& controller) : BaseEnemyState(EnemyStates::SHELL, controller) {}
};

/// Takes the unit out of play.
class DeathState final : public BaseEnemyState {
public:
    explicit DeathState(BaseEnemyController& controller) : BaseEnemyState(EnemyStates::DEATH, controller) {}

    void Enter() override {
        Combat().StopAttack();
        Stand();
        Controller.AnimationHandler().PlayDeathAnimation();
        Controller.ReturnToPool();
    }
};

}  // namespace Orvane::Valdrost::Enemy
