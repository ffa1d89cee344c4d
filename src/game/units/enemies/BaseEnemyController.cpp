/*
 * Runs an enemy's life from waking to death. `OnWake` picks the mover and builds the states once;
 * `Init` then resets combat, mover, slows and state for each life, so waking has to come first. In
 * a frame, `CustomUpdate` steps combat, the current state, the mover and the debuff's clock in
 * that order. Events from outside, such as new routes or lost towers, change the path or send it
 * back to idle, and both ways of dying meet in `OnDeath`.
 */
#include "game/units/enemies/BaseEnemyController.h"

#include "game/kit/GameplayPause.h"
#include "game/kit/ObjectPooler.h"
#include "game/kit/ProjectConstants.h"
#include "game/units/HandleLists.h"
#include "game/units/enemies/EnemyLoot.h"
#include "game/units/enemies/EnemyManager.h"
#include "game/units/enemies/FlyingMovementHandler.h"
#include "game/units/enemies/GroundedMovementHandler.h"
#include "game/units/enemies/HealingHandler.h"
#include "game/units/enemies/PathOffsetter.h"
#include "game/units/enemies/states/BaseEnemyState.h"
#include "platform/animation/FeedbackSteps.h"
#include "platform/physics/Collider.h"

namespace Orvane::Valdrost::Enemy {
namespace {

/// Of a route that is not empty.
std::ptrdiff_t GetNearestPointIndex(const Path& route, Vec3 position) {
    // Squared distances sort the same as true ones and need no root. Of points equally near, the
    // first wins.
    return std::ranges::min_element(route, {}, [position](Vec3 point) { return SquaredDistance(point, position); }) -
           route.begin();
}

}  // namespace

// The tag is compared first, so the component is looked up only on objects tagged as enemies. One
// that is dying counts as none.
BaseEnemyController* BaseEnemyController::Of(const Collider& collider) {
    if (collider.Object().tag != ProjectConstants::EnemyTag) return nullptr;
    auto* enemy = collider.Object().Find<BaseEnemyController>();
    return enemy && enemy->IsAlive() ? enemy : nullptr;
}

void BaseEnemyController::OnWake() {
    auto& agent = Object().Get<PathAgent>();
    if (Design().movementType == MovementType::FLYING) {
        movementHandler = &Object().Add<FlyingMovementHandler>(*this, agent);
    } else {
        movementHandler = &Object().Add<GroundedMovementHandler>(*this, agent);
    }
    movementHandler->DestinationReached.Add(Bind(*this, &BaseEnemyController::OnTargetReached));
    CombatHandler().OnDamageTaken.Add(Bind(*this, &BaseEnemyController::OnDamageReceived));

    // Kept for every later life, since `Init` enters it again. `DEATH` is added here so that no
    // subclass has to.
    firstState = BuildStates();
    AddStates<DeathState>();
}

void BaseEnemyController::AddListeners() {
    subscriptions.Listen(EventID::EVENT_COMMON_PATH_CHANGE, Bind(*this, &BaseEnemyController::OnPathChanged));
    if (!IsTowerBuster()) return;
    subscriptions.Listen(EventID::EVENT_TOWER_PLACED, Bind(*this, &BaseEnemyController::ResetTarget));
    subscriptions.Listen(EventID::EVENT_TOWER_DESTROYED, Bind(*this, &BaseEnemyController::OnTowerDestroyed));
}

void BaseEnemyController::OnInstantiate(EventPayload arg) {
    const auto* given = arg.Find<EnemyCharacterStats>();
    stats = given ? *given : settings.DefaultStats;
    Init();
}

// The route stays empty until `SetPath` or a route change fills it, and `RejoinRoute` does nothing
// till then.
void BaseEnemyController::Init() {
    route.clear();
    givenUpOn.clear();
    isVictoriousDeath = false;

    CombatHandler().Init(*this);
    if (auto* healer = Object().Find<HealingHandler>()) healer->Init(*this);
    CombatHandler().SetTargetBackToKing();
    movementHandler->Init();
    ResetEnemy();
    ToggleAISystems(!GameplayPause::IsPaused());
    // Forced, because the last life left it in `DEATH`, which an ordinary change cannot leave, and
    // because a first state equal to the current one would be passed over without being entered.
    ChangeState(firstState, true);
}

void BaseEnemyController::CustomUpdate(float deltaTime) {
    if (isVictoriousDeath) return CombatHandler().Die();

    CombatHandler().CustomUpdate(deltaTime);
    stateMachine.FrameStep(deltaTime);
    movementHandler->CustomUpdate();
    UpdateSlowMovement(deltaTime);
}

void BaseEnemyController::ChangeState(EnemyStates newState, bool force) {
    if (!force && (newState == currentState || currentState == EnemyStates::DEATH)) return;
    // Recorded first, so that a state which moves on as it is entered has the last word.
    currentState = newState;
    stateMachine.SetCurrentState(newState);
}

// The copy keeps the points as given. `FollowLane` shifts them afresh for the mover, so rejoining
// later does not shift the stored points a second time.
void BaseEnemyController::SetPath(std::span<const Vec3> unitSetPath) {
    route.assign(unitSetPath.begin(), unitSetPath.end());
    FollowLane(route);
}

void BaseEnemyController::OnPathChanged(EventPayload arg) {
    const auto* routes = arg.Find<SpawnRoutes>();
    const auto index = std::size_t(spawnLocation);
    // A payload without routes, or with none for this spawn point, leaves it on the path it has.
    if (!routes || index >= routes->size()) return;
    route = (*routes)[index];
    givenUpOn.clear();
    RejoinRoute();
}

// Heads for the point after the nearest, as the nearest may lie behind it. With four points and
// the second nearest, the lane is here, third, third, fourth. If the last is nearest there is none
// after it, and the lane is here, last, last.
void BaseEnemyController::RejoinRoute() {
    if (route.empty()) return;
    const Vec3 here = Position();
    auto next = route.begin() + GetNearestPointIndex(route, here);
    if (next + 1 != route.end()) ++next;

    // The point where it joins stands twice: its lane turns there.
    Path rest{here, *next};
    rest.insert(rest.end(), next, route.end());
    FollowLane(rest);
}

void BaseEnemyController::FollowLane(std::span<const Vec3> points) {
    movementHandler->SetPath(PathOffsetter::GetOffsetPath(points, DestinationOffseter));
}

// Needs a target. The path's end is measured against the target itself, not the offset point: with
// an attack range of 3, an end 2 away keeps the chase going, and one 5 away gives the target up. A
// target given up before skips the attempt and leads straight to the route.
void BaseEnemyController::Chase(Vec3 offset) {
    IDamageable& target = *CombatHandler().GetTarget();
    if (!HasGivenUpOn(target)) {
        movementHandler->MoveTo(target.Position() + offset);
        if (glm::distance(movementHandler->PathEnd(), target.Position()) <= stats.AttackRange) return;
        givenUpOn.emplace_back(target);
        // The king too: from here on it goes by its route.
        givenUpOn.emplace_back(EnemyManager::Instance()->King());
    }
    CombatHandler().SetTargetBackToKing();
    // `MoveTo` has ended route following, so the route is rejoined once; later frames find it
    // followed and leave it alone, rather than starting the lane over.
    if (!movementHandler->IsFollowingRoute()) RejoinRoute();
}

bool BaseEnemyController::HasGivenUpOn(const IDamageable& target) const { return Holds(givenUpOn, target); }

void BaseEnemyController::LookAtTarget(const SceneObject& target) const {
    // Takes the height from itself, so that a target higher or lower does not tilt it.
    Object().LookAt(Flat(target.Position()) + kUp * Position().y);
}

// Only marks the death, which `CustomUpdate` carries out at its next step. From here on neither
// gems nor loot are given, even if something else kills it first.
void BaseEnemyController::OnTargetReached() {
    if (!IsAlive()) return;
    isVictoriousDeath = true;
    EventController::TriggerEvent(EventID::KING_TAKE_DAMAGE, stats.AttackDamage);
}

void BaseEnemyController::OnDeath() {
    movementHandler->StopMoving();
    // Before the announcement: the last death of a match wins it, and the win saves the game.
    if (!isVictoriousDeath) CreditGems(stats);
    // Listeners still find it in the state it died in, as `DEATH` is entered only afterwards.
    EventController::TriggerEvent(EventID::EVENT_ENEMY_DIED, EnemyDeathData{HitPoint(), *this, CombatHandler()});
    SwitchToDeathState();
}

void BaseEnemyController::SwitchToDeathState() {
    PlayDeathFeedBack();
    if (!isVictoriousDeath) DropLoot(stats, Position());
    ChangeState(EnemyStates::DEATH);
}

void BaseEnemyController::ReturnToPool() {
    movementHandler->StopMoving();
    Helper::ObjectPooling::ObjectPooler::Instance()->ReturnToPool(Object());
}

void BaseEnemyController::OnDamageReceived(const Damage& damage) {
    if (IsAlive()) HandleDamageType(damage);
}

void BaseEnemyController::HandleDamageType(const Damage& damage) {
    // Other kinds of damage, and a blow with no attacker to answer, leave its target as it was.
    if (damage.Type != DamageType::TROOP || !damage.Attacker) return;
    EnemyCombatHandler& combat = CombatHandler();
    combat.SetTarget(damage.Attacker.Get(), true);
    // It may be locked on to another troop, which it has left far behind.
    if (damage.Attacker == combat.GetTarget() || combat.IsCurrentTargetInAttackRange()) combat.AttackCurrentTarget();
}

void BaseEnemyController::OnTowerDestroyed(EventPayload arg) {
    const IDamageable* target = CombatHandler().GetTarget();
    // The event carries the tower's component, so the owning objects are compared. Having no
    // target counts as having lost it.
    if (!target || &target->Object() == &arg.As<Component>().Object()) TurnBackToKing();
}

void BaseEnemyController::TurnBackToKing() {
    CombatHandler().SetTarget(EnemyManager::Instance()->King());
    ResetTarget();
}

void BaseEnemyController::ResetTarget() {
    CombatHandler().StopAttack();
    ChangeState(EnemyStates::IDLE);
}

void BaseEnemyController::ResetEnemy() {
    slowAreaCount = 0;
    debuff = {};
    UpdateMovmentSpeed();
}

void BaseEnemyController::UpdateSlowArea(bool enter) {
    // Held at zero because a reset may come while it stands in a trap. Leaving would then make the
    // count -1, and the next trap entered would only bring it to 0 and slow nothing.
    slowAreaCount = std::max(slowAreaCount + (enter ? 1 : -1), 0);
    UpdateMovmentSpeed();
}

void BaseEnemyController::ApplySlowDebuff(DebuffData debuffData) {
    debuff = debuffData;
    UpdateMovmentSpeed();
}

void BaseEnemyController::UpdateSlowMovement(float deltaTime) {
    if (debuff.duration <= 0) return;
    debuff.duration -= deltaTime;
    // The speed is pushed once, in the frame the time runs out. With 0.01 left and a step of 0.02,
    // the duration becomes -0.01, and the next frame returns early.
    if (debuff.duration <= 0) UpdateMovmentSpeed();
}

float BaseEnemyController::MovementSpeed() const {
    const float trapFactor = slowAreaCount > 0 ? Design().slowModifier : 1;
    const float debuffFactor = debuff.duration > 0 ? debuff.value : 1;
    return stats.MovementSpeed * trapFactor * debuffFactor;
}

void BaseEnemyController::PlayHitNumber(int damage, int channel) const {
    FeedbackPlayer* feedback = settings.feedbacks.takingDamage;
    if (!feedback) return;
    // Set for every hit, as ordinary and critical numbers share one player and the last channel
    // would otherwise stay.
    if (auto* number = feedback->Find<FloatingTextStep>()) number->channel = channel;
    feedback->Play(feedback->Position(), float(damage));
}

}  // namespace Orvane::Valdrost::Enemy
