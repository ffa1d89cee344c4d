#pragma once

#include "game/catalog/EnemyDesign.h"
#include "game/kit/EventController.h"
#include "game/kit/FiniteStateMachine.h"
#include "game/kit/IPoolable.h"
#include "game/kit/SpawnLocations.h"
#include "game/units/enemies/BaseMovementHandler.h"
#include "game/units/enemies/EnemyAnimationHandler.h"
#include "game/units/enemies/EnemyCombatHandler.h"
#include "game/units/enemies/EnemyDeathData.h"
#include "game/units/enemies/EnemyStates.h"
#include "platform/animation/FeedbackPlayer.h"

namespace Orvane::Valdrost::Enemy {

/// The payload of `EVENT_COMMON_PATH_CHANGE`: each spawn point's route, at the index of its `SpawnLocations`.
using SpawnRoutes = std::vector<Path>;

class BaseEnemyState;

/// One pooled enemy. It ties together its combat, its mover, its animation and its states, and is driven by the
/// `EnemyManager`. A life runs from `OnInstantiate` to a death, in battle or at the king's door; none of it
/// reaches the next one.
class BaseEnemyController : public Component, public Helper::ObjectPooling::IPoolable {
public:
    /// Each may be null.
    struct Feedbacks {
        FeedbackPlayer* attacking = nullptr;
        FeedbackPlayer* death = nullptr;
        /// Played with the number to show as its intensity.
        FeedbackPlayer* takingDamage = nullptr;
        FeedbackPlayer* healing = nullptr;
        FeedbackPlayer* iceHit = nullptr;
        /// These two last until they are stopped.
        FeedbackPlayer* iced = nullptr;
        FeedbackPlayer* magmaDamage = nullptr;
    };

    struct Settings {
        EnemyType enemyType;
        const EnemyDesign& design;
        const EnemyCharacterStats& DefaultStats;
        EnemyCombatHandler& combatHandler;
        Animator& currentAnim;
        /// What shots aim at.
        SceneObject& hitTargetPoint;
        Feedbacks feedbacks;
    };

    explicit BaseEnemyController(const Settings& inSettings) : settings(inSettings) {}

    /// The enemy that a collider belongs to, if it is alive.
    static BaseEnemyController* Of(const Collider& collider);

    EnemyType GetEnemyType() const { return settings.enemyType; }
    const EnemyDesign& Design() const { return settings.design; }
    /// Of this life.
    const EnemyCharacterStats& Stats() const { return stats; }
    EnemyCombatHandler& CombatHandler() const { return settings.combatHandler; }
    BaseMovementHandler& MovementHandler() const { return *movementHandler; }
    const EnemyAnimationHandler& AnimationHandler() const { return animationHandler; }
    SceneObject& HitPoint() const { return settings.hitTargetPoint; }
    const std::vector<Loot>& LootDrop() const { return stats.LootTable; }
    bool IsAlive() const { return CombatHandler().IsAlive(); }
    bool IsIced() const { return movementHandler->IsIced(); }

    // A life

    /// How far beside its route it walks. Set before `OnInstantiate`.
    float DestinationOffseter = 0;
    /// Begins a life with a copy of the `EnemyCharacterStats` in `arg`, or with its type's own.
    void OnInstantiate(EventPayload arg) override;
    void AssignLocation(SpawnLocations location) { spawnLocation = location; }
    SpawnLocations SpawnLocation() const { return spawnLocation; }
    /// Its spawn point's route, of at least two points. The unit shifts it into its own lane.
    void SetPath(std::span<const Vec3> unitSetPath);
    /// Called by its combat handler.
    void OnDeath();
    void ReturnToPool() override;
    /// Ends its slows from traps and debuffs.
    void ResetEnemy();

    // Driven by the registry

    void CustomUpdate(float deltaTime);
    void ToggleAISystems(bool enable) { animationHandler.SetFrozen(!enable); }

    // Behaviour

    EnemyStates CurrentState() const { return currentState; }
    /// Only `force` leaves `DEATH`.
    void ChangeState(EnemyStates newState, bool force = false);
    /// One frame of going for its target, aiming `offset` beside it. A target that it cannot reach is given up
    /// until the routes change, and it goes on toward the king by its route.
    void Chase(Vec3 offset);
    bool HasGivenUpOn(const IDamageable& target) const;
    void AssignTarget(IDamageable* target) const { CombatHandler().SetTarget(target); }
    void LookAtTarget(const SceneObject& target) const;

    // Slows, which multiply with the mover's ice

    /// On entering a trap's range, and on leaving it. Several traps count as one.
    void UpdateSlowArea(bool enter);
    /// Replaces a running one.
    void ApplySlowDebuff(DebuffData debuffData);
    /// With those two slows applied.
    float MovementSpeed() const;

    // Feedback

    void PlayHitFeedBack(int damage) const { PlayHitNumber(damage, 0); }
    void PlayCritHitFeedBack(int damage) const { PlayHitNumber(damage, 1); }
    void PlayAttackFeedback() const { PlayIfSet(settings.feedbacks.attacking); }
    void PlayDeathFeedBack() const { PlayIfSet(settings.feedbacks.death); }
    void PlayHealingFeedback() const { PlayIfSet(settings.feedbacks.healing); }
    void StopHealingFeedback() const { StopIfSet(settings.feedbacks.healing); }
    void PlayIceHitFeedBack() const { PlayIfSet(settings.feedbacks.iceHit); }
    void ShowIced(bool iced) const { (iced ? PlayIfSet : StopIfSet)(settings.feedbacks.iced); }
    void PlayMagmaDamageFeedback() const { PlayIfSet(settings.feedbacks.magmaDamage); }
    void StopMagmaDamageFeedback() const { StopIfSet(settings.feedbacks.magmaDamage); }

protected:
    /// Adds the class's states, besides `DEATH`, and names the first.
    virtual EnemyStates BuildStates() = 0;
    /// Returns the first one's identifier.
    template <class First, class... Others>
    EnemyStates AddStates() {
        static_assert((std::derived_from<First, BaseEnemyState> && ... && std::derived_from<Others, BaseEnemyState>),
                      "the registry drives an enemy's states in its frame step only");
        auto first = std::make_unique<First>(*this);
        const EnemyStates firstID = first->StateID;
        stateMachine.Add(std::move(first));
        (stateMachine.Add(std::make_unique<Others>(*this)), ...);
        return firstID;
    }

    virtual bool IsTowerBuster() const { return Design().isTowerBuster; }
    /// A troop's blow makes it lock on to that troop and strike back.
    virtual void HandleDamageType(const Damage& damage);
    virtual void OnTowerDestroyed(EventPayload arg);
    void TurnBackToKing();

private:
    void OnWake() override;
    void OnEnable() override { AddListeners(); }
    void OnDisable() override { RemoveListeners(); }
    void AddListeners();
    void RemoveListeners() { subscriptions.Clear(); }
    void Init();
    void OnPathChanged(EventPayload arg);
    void RejoinRoute();
    void FollowLane(std::span<const Vec3> points);
    void OnTargetReached();
    void SwitchToDeathState();
    void OnDamageReceived(const Damage& damage);
    /// Stops the attack and looks for a target afresh.
    void ResetTarget();
    void UpdateSlowMovement(float deltaTime);
    void UpdateMovmentSpeed() { movementHandler->UpdateMovementSpeed(MovementSpeed()); }
    void PlayHitNumber(int damage, int channel) const;

    Settings settings;
    BaseMovementHandler* movementHandler = nullptr;
    EnemyAnimationHandler animationHandler{settings.currentAnim};
    GenericFSM::FiniteStateMachine<EnemyStates> stateMachine;
    EnemyStates firstState = EnemyStates::IDLE;
    EnemyStates currentState = EnemyStates::IDLE;
    Subscriptions subscriptions;

    EnemyCharacterStats stats;
    SpawnLocations spawnLocation = SpawnLocations::SP01;
    Path route;
    std::vector<Handle<IDamageable>> givenUpOn;

    int slowAreaCount = 0;
    /// Its duration counts down.
    DebuffData debuff;
    /// It has reached the king, and dies at its next step without loot.
    bool isVictoriousDeath = false;
};

}  // namespace Orvane::Valdrost::Enemy
