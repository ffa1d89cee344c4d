#pragma once

#include "game/units/enemies/states/TowerBusterStates.h"

// The nine classes of enemy. They differ in little more than their states.

namespace Orvane::Valdrost::Enemy {

/// Follows its route to the king, whatever happens on the way.
class PathFollower : public BaseEnemyController {
public:
    using BaseEnemyController::BaseEnemyController;

private:
    EnemyStates BuildStates() override { return AddStates<ShellState>(); }
};

class EC_Small final : public PathFollower {
    using PathFollower::PathFollower;
};

class EC_Medium final : public PathFollower {
    using PathFollower::PathFollower;
};

class EC_Large final : public PathFollower {
    using PathFollower::PathFollower;
};

class EC_Bat final : public PathFollower {
    using PathFollower::PathFollower;
};

/// Takes no notice of troops.
class EC_Boss final : public PathFollower {
    using PathFollower::PathFollower;

    void HandleDamageType(const Damage&) override {}
};

/// Stops at the king, or at a troop that has struck it, and fights.
class EC_Shield final : public BaseEnemyController {
    using BaseEnemyController::BaseEnemyController;

    EnemyStates BuildStates() override { return AddStates<IdleState, ChaseState, AttackState>(); }
};

/// Shoots from a distance; at towers too, if it is a tower buster.
class EC_Ranged final : public BaseEnemyController {
    using BaseEnemyController::BaseEnemyController;

    EnemyStates BuildStates() override {
        return IsTowerBuster() ? AddStates<TB_IdleState, TB_ChaseState, TB_AttackState>()
                               : AddStates<IdleState, ChaseState, AttackState>();
    }
};

/// Runs at the first tower that it sees and blows up. It thinks again whenever any tower comes or goes.
class EC_SuicideBomber final : public BaseEnemyController {
    using BaseEnemyController::BaseEnemyController;

    EnemyStates BuildStates() override { return AddStates<TB_IdleState, TB_ChaseState, SB_AttackState>(); }
    bool IsTowerBuster() const override { return true; }
    void OnTowerDestroyed(EventPayload) override { TurnBackToKing(); }
};

}  // namespace Orvane::Valdrost::Enemy

namespace Orvane::Valdrost {

/// Pulls down the towers that it passes.
class EC_TowerBuster final : public Enemy::BaseEnemyController {
    using BaseEnemyController::BaseEnemyController;

    Enemy::EnemyStates BuildStates() override {
        return AddStates<Enemy::TB_IdleState, Enemy::TB_ChaseState, Enemy::TB_AttackState>();
    }
};

}  // namespace Orvane::Valdrost
