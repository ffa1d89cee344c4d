/*
 * Gives a troop its five states, each of which sets the walking animation and the path agent as it
 * is entered. They hold nothing but a reference to the troop, from which they read the enemy or
 * the home spot. `ChangeState` in the base class decides when they run; the constructor at the end
 * only registers them.
 */
#include "game/units/towers/troops/TC_Melee.h"

namespace Orvane::Valdrost {

namespace {

/// A troop's states act only as they are entered and left.
template <TroopStates id>
class BaseTroopState : public GenericFSM::State<TroopStates> {
public:
    explicit BaseTroopState(BaseTroopBehaviour& troop) : State(id), pController(troop) {}

protected:
    void RunTo(SceneObject& goal) const {
        pController.pEnemyAnimationHandler().SetForwardSpeed(1);
        // `Rest` switches the agent off, so it must be on again before it gets a destination.
        pController.pNavAgent().SetEnabled(true);
        pController.pTroopMovement().MoveTo(goal);
    }

    // Leaves the agent enabled and only takes its speed; `TroopMovement` then stops renewing the
    // destination until the next `MoveTo`.
    void Stand() const {
        pController.pEnemyAnimationHandler().SetForwardSpeed(0);
        pController.pTroopMovement().StopMovement();
    }

    void Rest() const {
        Stand();
        pController.pNavAgent().ClearPath();
        pController.pNavAgent().SetEnabled(false);
    }

    BaseTroopBehaviour& pController;
};

struct TroopIdleState final : BaseTroopState<TroopStates::IDLE> {
    using BaseTroopState::BaseTroopState;

    void Enter() override { Rest(); }
};

struct TroopChaseState final : BaseTroopState<TroopStates::CHASE> {
    using BaseTroopState::BaseTroopState;

    // Needs an enemy: `UpdateEnemy` stores it before it asks for this state.
    void Enter() override { RunTo(pController.pCurrentEnemy()->Object()); }
    void Exit() override { Stand(); }
};

struct TroopReturnState final : BaseTroopState<TroopStates::RETURN> {
    using BaseTroopState::BaseTroopState;

    void Enter() override { RunTo(pController.pTroopSpot()); }
    void Exit() override { Stand(); }
};

struct TroopAttackState final : BaseTroopState<TroopStates::ATTACK> {
    using BaseTroopState::BaseTroopState;

    void Enter() override {
        Stand();
        pController.pEnemyAnimationHandler().PlayAttackAnimation();
        // There is an enemy to engage, because `OnFrame` asks for `ATTACK` only with one within
        // reach.
        pController.EngageEnemy();
    }
};

struct TroopDeathState final : BaseTroopState<TroopStates::DEATH> {
    using BaseTroopState::BaseTroopState;

    void Enter() override {
        Rest();
        pController.pEnemyAnimationHandler().PlayDeathAnimation();
        pController.Object().SetActive(false);
    }
};

}  // namespace

TC_Melee::TC_Melee(const Settings& inSettings) : BaseTroopBehaviour(inSettings) {
    pStateMachine.Add(std::make_unique<TroopIdleState>(*this));
    pStateMachine.Add(std::make_unique<TroopChaseState>(*this));
    pStateMachine.Add(std::make_unique<TroopReturnState>(*this));
    pStateMachine.Add(std::make_unique<TroopAttackState>(*this));
    pStateMachine.Add(std::make_unique<TroopDeathState>(*this));
}

}  // namespace Orvane::Valdrost
