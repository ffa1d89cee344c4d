#pragma once

#include "game/kit/FiniteStateMachine.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/towers/troops/TroopCombatHandler.h"
#include "game/units/towers/troops/TroopMovement.h"

namespace Orvane::Valdrost {

enum class TroopStates { IDLE, CHASE, RETURN, ATTACK, DEATH };

/// One soldier of a troop tower. It runs to the enemy that the tower hands it, fights while that is within reach,
/// and walks home when it is handed none. Death only puts it away, until the tower revives it.
class BaseTroopBehaviour : public Component {
public:
    struct Settings {
        Animator& animator;
        TroopMovement& troopMovement;
        TroopCombatHandler& troopCombatHandler;
        /// With this much of the way left it counts as home.
        float remainingDistOffset = 0.3f;
        FeedbackPlayer* deathFeedback = nullptr;
    };

    explicit BaseTroopBehaviour(const Settings& inSettings) : settings(inSettings) {}

    /// Begins its first life, with `spot` for its home.
    void InitTroop(SceneObject& spot);
    /// Begins another, where it fell.
    void Ressurect();

    void UpdateEnemy(Enemy::BaseEnemyController& enemy);
    void RemoveEnemy();
    /// Only `force` leaves `DEATH`.
    void ChangeState(TroopStates newState, bool force = false);
    /// By a percentage of its full health.
    void Heal(float healAmount) const { Combat().Heal(healAmount / 100 * Combat().GetMaxHealth()); }
    void ToggleAISystems(bool enable);
    void UpdateTroopStat(const TowerStat& towerStat) const { Combat().UpdateStats(towerStat); }
    /// For the end of this life only. Registering again changes nothing.
    void RegisterTroopDeath(Delegate<IDamageable&> callback) const { Combat().OnDeath.AddOnce(std::move(callback)); }
    /// Starts striking at its enemy.
    void EngageEnemy() const { Combat().AttackTarget(currentEnemy->CombatHandler()); }

    bool IsAlive() const { return Combat().IsAlive(); }
    bool IsEnemyActive() const { return currentEnemy && currentEnemy->IsAlive(); }
    TroopStates pCurrentState() const { return currentState; }
    Enemy::BaseEnemyController* pCurrentEnemy() const { return currentEnemy.Get(); }
    SceneObject& pTroopSpot() const { return *troopSpot; }
    TroopCombatHandler& Combat() const { return settings.troopCombatHandler; }
    TroopMovement& pTroopMovement() const { return settings.troopMovement; }
    PathAgent& pNavAgent() const { return settings.troopMovement.navMeshAgent; }
    const Enemy::EnemyAnimationHandler& pEnemyAnimationHandler() const { return enemyAnimationHandler; }

protected:
    GenericFSM::FiniteStateMachine<TroopStates> pStateMachine;

private:
    void OnFrame(float deltaTime) override;
    void BeginLife();
    void HandleTroopDeath();

    Settings settings;
    Enemy::EnemyAnimationHandler enemyAnimationHandler{settings.animator};
    TroopStates currentState = TroopStates::IDLE;
    SceneObject* troopSpot = nullptr;
    Handle<Enemy::BaseEnemyController> currentEnemy;
    bool paused = false;
};

}  // namespace Orvane::Valdrost
