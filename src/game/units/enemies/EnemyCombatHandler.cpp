/*
 * Carries one enemy's fight from the start of a life to its death. Incoming damage lowers the
 * health, updates the bar and raises the signals, and ends in Die once nothing is left. The target
 * sits in a handle that can go empty, and the subscription to its death moves along with it, so
 * losing a target either way stops the attack and brings back the king. CustomUpdate times the
 * strikes and sends them through the virtual Attack, which a subclass can replace. Init must come
 * first, since the stats are read through the controller.
 */
#include "game/units/enemies/EnemyCombatHandler.h"

#include "game/kit/AudioHandler.h"
#include "game/units/HandleLists.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/enemies/EnemyEngagedTowerData.h"
#include "game/units/enemies/EnemyManager.h"
#include "game/units/towers/TowerHealthHandler.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/visual/WorldBar.h"

namespace Orvane::Valdrost::Enemy {

namespace {

/// The number that floats up is this many times the damage, so that small hits show too.
constexpr float kHitNumberScale = 10;
// Keeps the scaled number inside the range of an int, where a larger float would make the cast
// undefined. A hit of 2.5 shows 25, while a hit of 300 million would scale to 3e9 and shows as
// 1e9.
constexpr float kLargestHitNumber = 1e9f;

}  // namespace

void EnemyCombatHandler::Init(BaseEnemyController& inController) {
    BeginNewLife();
    // Must be stored before the health is set, because Stats() reads through it.
    controller = &inController;
    isDead = false;
    currentHealth = Stats().MaxHealth;
    targetsInRange.clear();
    targetLocked = false;
    IsAttacking = false;
}

void EnemyCombatHandler::CustomUpdate(float deltaTime) {
    // A sold tower, and its troops, go without dying.
    if (!target) HandleTargetDeath();
    if (!IsAttacking) return;

    cooldownDelta += deltaTime;
    // With a cooldown of 1 and frames of 0.4, the strike falls in the third frame, at 1.2. The
    // extra 0.2 is dropped, not carried over.
    if (cooldownDelta <= Stats().AttackCooldown) return;
    cooldownDelta = 0;
    // Life and range are checked only when a cooldown has run out. If either fails, the attack
    // ends until StartAttackingCurrentTarget is called again.
    IsAttacking = HasLivingTarget() && IsCurrentTargetInAttackRange();
    if (IsAttacking) AttackCurrentTarget();
}

EnemyType EnemyCombatHandler::GetEnemyType() const { return controller->GetEnemyType(); }

const EnemyCharacterStats& EnemyCombatHandler::Stats() const { return controller->Stats(); }

void EnemyCombatHandler::TakeDamage(const Damage& damage) {
    if (isDead || damage.Value <= 0) return;
    ShowHealthBar();
    // This can go below zero: 5 left and a hit of 8 leave -3, which is also what OnHealthChanged
    // passes on.
    currentHealth -= damage.Value;
    OnHealthChanged.Raise(*this, currentHealth);
    UpdateHealth();

    if (currentHealth > 0) {
        const int number = int(std::min(damage.Value * kHitNumberScale, kLargestHitNumber));
        damage.IsCritHit ? controller->PlayCritHitFeedBack(number) : controller->PlayHitFeedBack(number);
    } else {
        Die();
    }
    // Comes last, so on a killing hit the listeners find the unit already dead.
    OnDamageTaken.Raise(damage);
}

void EnemyCombatHandler::Heal(float amount) {
    if (isDead) return;
    currentHealth = std::clamp(currentHealth + amount, 0.0f, Stats().MaxHealth);
    UpdateHealth();
    controller->PlayHealingFeedback();
}

void EnemyCombatHandler::ApplyDebuff(const Damage& damage, DebuffData debuffData) {
    TakeDamage(damage);
    // The slow does not depend on lost health: a hit worth 0 still slows a living unit.
    if (!isDead && damage.Type == DamageType::SLOWING) controller->ApplySlowDebuff(debuffData);
}

void EnemyCombatHandler::ApplyIce(DebuffData frost) {
    if (!isDead && !controller->IsIced()) controller->MovementHandler().ApplyMovementBuff(frost.value, frost.duration);
}

void EnemyCombatHandler::Die() {
    // The flag is set before anyone is told, so a listener that calls Die or TakeDamage again
    // during the death changes nothing.
    if (std::exchange(isDead, true)) return;
    targetLocked = false;
    OnDeath.Raise(*this);
    controller->OnDeath();
}

void EnemyCombatHandler::UpdateHealth() {
    if (settings.healthBar) settings.healthBar->SetProgress(GetHealthPercentage());
    EventController::TriggerEvent(EventID::EVENT_ENEMY_HEALTH_UI_UPDATE, *this);
}

void EnemyCombatHandler::ShowHealthBar() const {
    if (settings.healthBar) settings.healthBar->Object().SetActive(true);
}

void EnemyCombatHandler::ResetHealthBar() {
    if (!settings.healthBar) return;
    settings.healthBar->ResetProgress(1);
    settings.healthBar->Object().SetActive(false);
}

void EnemyCombatHandler::SetTarget(IDamageable* newTarget) {
    if (targetLocked || target == newTarget) return;
    const auto onDeath = Bind(*this, &EnemyCombatHandler::HandleTargetDeath);
    if (target) {
        // AnnounceEngagement reads the current target, so the old one must be released before the
        // assignment below and the new one announced after it.
        if (newTarget) AnnounceEngagement(false);
        // Without this, the later death of a former target would still send the enemy back to the
        // king.
        target->OnDeath.Remove(onDeath);
    }
    target = newTarget;
    if (target) {
        target->OnDeath.Add(onDeath);
        AnnounceEngagement(true);
    }
}

void EnemyCombatHandler::SetTarget(IDamageable* newTarget, bool lockTarget) {
    SetTarget(newTarget);
    // Set after the call, which would otherwise be refused by its own lock.
    targetLocked = lockTarget;
}

void EnemyCombatHandler::SetTargetBackToKing() {
    // SetTarget ignores a locked unit, so the lock has to go first. Without a king the old target
    // stays.
    targetLocked = false;
    if (IDamageable* king = EnemyManager::Instance()->King()) SetTarget(king);
}

bool EnemyCombatHandler::IsTargetingKing() const { return target == EnemyManager::Instance()->King(); }

void EnemyCombatHandler::HandleTargetDeath() {
    IsAttacking = false;
    SetTargetBackToKing();
}

void EnemyCombatHandler::AnnounceEngagement(bool isEngaged) const {
    const EnemyEngagedTowerData engagement{isEngaged, *controller, dynamic_cast<TowerHealthHandler*>(target.Get())};
    EventController::TriggerEvent(EventID::EVENT_ENEMY_ENAGED_TOWER, engagement);
}

bool EnemyCombatHandler::IsTargetInAttackRange(const SceneObject* other) const {
    if (other) return glm::distance(Position(), other->Position()) <= Stats().AttackRange;
    Log::Error("Target is null");
    return false;
}

void EnemyCombatHandler::StartAttackingCurrentTarget() {
    // Only the change from idle to attacking restarts the cooldown, so a call in every frame does
    // not hold it at zero. The first strike comes a full cooldown after the start.
    if (!std::exchange(IsAttacking, true)) cooldownDelta = 0;
}

void EnemyCombatHandler::StopAttack() {
    AnnounceEngagement(false);
    IsAttacking = false;
}

void EnemyCombatHandler::AttackCurrentTarget() {
    if (target && !isDead) Attack(*target);
}

void EnemyCombatHandler::Attack(IDamageable& victim) {
    AudioHandler::PlayEnemyAttackAudio(GetEnemyType());
    Strike(victim);
}

void EnemyCombatHandler::AttackTargetsInRange(std::span<Collider* const> colliders) {
    for (const Collider* collider : colliders) {
        // Goes to Strike directly, past Attack, so neither the attack sound nor a subclass's own
        // kind of attack is used here.
        if (auto* victim = collider->Object().Find<IDamageable>()) Strike(*victim);
    }
}

void EnemyCombatHandler::Strike(IDamageable& victim) {
    controller->AnimationHandler().PlayAttackAnimation();
    controller->PlayAttackFeedback();
    victim.TakeDamage(CreateDamage(&victim));
}

Damage EnemyCombatHandler::CreateDamage(IDamageable* victim, float damageVal) {
    return {.Attacker = this, .Target = victim, .Value = damageVal};
}

void EnemyCombatHandler::OnPlayerFound(IDamageable* damageable) {
    if (!damageable || damageable->Faction() == FactionTypes::ENEMY) return;
    targetsInRange.emplace_back(damageable);
    OnTargetDetected.Raise(*damageable);
}

void EnemyCombatHandler::OnPlayerLost(IDamageable* damageable) {
    if (!damageable || damageable->Faction() == FactionTypes::ENEMY) return;
    EraseFirst(targetsInRange, *damageable);
    OnTargetLost.Raise(*damageable);
}

IDamageable* EnemyCombatHandler::GetNearestTarget() const { return FindNearest(targetsInRange, Position()); }

// The callback is taken by value and lives in the coroutine until the delay is over. Whatever it
// refers to must last that long as well.
Routine EnemyCombatHandler::DropLootDelay(float delay, Action callback) {
    co_await Seconds{delay};
    callback();
}

}  // namespace Orvane::Valdrost::Enemy
