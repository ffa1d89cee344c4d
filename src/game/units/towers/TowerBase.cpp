/*
 * Runs a tower from waking to falling. A level's stats are loaded, bonuses are laid over them, and
 * the result sets the range, the damage and the time between beats. LoadLevel also serves a tower
 * that is not placed yet, while InitTower goes on to place it, which lets OnFrame count towards
 * beats. Upgrades set the level index first and then pass through InitTower, so that model, stats
 * and damage come from the same level. The rest answers boost and placing events and keeps the
 * list of walls that this tower shares with others.
 */
#include "game/units/towers/TowerBase.h"

#include "game/catalog/TalentInfoSO.h"
#include "game/kit/CollisionDetector.h"
#include "game/kit/GameplayPause.h"
#include "game/progression/BoostTracker.h"
#include "game/units/towers/TowerBonuses.h"
#include "game/units/towers/TowerUpgradeTracker.h"
#include "platform/animation/FeedbackSteps.h"

// The tower's life, level and walls. TowerBaseEnemies.cpp has its dealings with enemies.

using namespace Orvane::Valdrost;

void TowerBase::OnWake() {
    // Hooked up once on waking, unlike the subscriptions in OnEnable, which OnDisable takes away
    // again.
    settings.towerPlacmentColliderDetector.TriggerEnter.Add(Bind(*this, &TowerBase::OnBodyEntered));
    settings.towerPlacmentColliderDetector.TriggerExit.Add(Bind(*this, &TowerBase::OnBodyLeft));
    settings.towerEnemyColliderDetector.TriggerEnter.Add(Bind(*this, &TowerBase::OnRangeEntered));
    settings.towerEnemyColliderDetector.TriggerExit.Add(Bind(*this, &TowerBase::OnRangeLeft));

    // So that the disc of a tower in the hand shows the range that it will have.
    LoadLevel();
}

void TowerBase::OnEnable() {
    using enum EventID;
    // A toggle that came while the tower was disabled went unheard, so the state is read afresh.
    isPaused = GameplayPause::IsPaused();
    subscriptions.Listen(EVENT_ENEMY_DIED, Bind(*this, &TowerBase::OnEnemyDied));
    subscriptions.Listen(EVENT_TOWER_UPGRADE_TRIGGERED, Bind(*this, &TowerBase::OnTypeUpgraded));
    subscriptions.Listen(EVENT_GAMEPLAY_PAUSE_TOGGLE, Bind(*this, &TowerBase::OnPauseToggled));
    subscriptions.Listen(EVENT_ENEMY_ENAGED_TOWER, Bind(*this, &TowerBase::OnEnemyEngaged));
    subscriptions.Listen(EVENT_TOWER_PLACED, Bind(*this, &TowerBase::OnTowerPlaced));
    subscriptions.Listen(EVENT_LEVEL_BOOST_SELECTED, Bind(*this, &TowerBase::OnBoostSelected));
    if (auto* boosts = BoostTracker::Instance()) {
        boosts->RegisterBoostDataUpdated(Bind(*this, &TowerBase::OnBoostsChanged));
    }
    if (settings.AnimationBridge) settings.AnimationBridge->FireNow.AddOnce(Bind(*this, &TowerBase::ShootProjectile));
}

void TowerBase::OnDisable() {
    subscriptions.Clear();
    if (auto* boosts = BoostTracker::Instance()) {
        boosts->UnRegisterBoostDataUpdated(Bind(*this, &TowerBase::OnBoostsChanged));
    }
    if (settings.AnimationBridge) settings.AnimationBridge->FireNow.Remove(Bind(*this, &TowerBase::ShootProjectile));
}

void TowerBase::OnDestroy() { EventController::TriggerEvent(EventID::EVENT_TOWER_DESTROYED, *this); }

void TowerBase::OnFrame(float deltaTime) {
    if (isPaused || !isPlaced) return;
    // Time does not count while there is nobody to attack, but what has been counted is kept for
    // the next enemy.
    if (towerEnemies.Items().empty() && !settings.doesNotNeedEnemies) return EndIntervalBeat();

    intervalDelta += deltaTime;
    if (intervalDelta < dynamicTowerStat.fireInterval) return;
    // This may empty the list after the test above, and the beat still follows, so an IntervalBeat
    // has to cope with finding no enemy.
    DropStrayEnemies();
    ++beatCount;
    IntervalBeat();
    // The surplus is dropped: with an interval of 1 and frames of 0.4, a beat comes on the third
    // frame, at 1.2, and the count restarts from 0.
    intervalDelta = 0;
}

// The order matters: the bonuses are reckoned from towerStat, and the collider takes its radius
// from the boosted result.
void TowerBase::LoadLevel() {
    towerStat = settings.towerLevelData.GetTowerStat(pTowerType(), towerLevelIndex);
    UpgradeModelByLevel(towerLevelIndex);
    UpdateBoostStats();
    settings.towerEnemyCollider.SetRadius(dynamicTowerStat.radius);
}

void TowerBase::InitTower() {
    LoadLevel();
    CollectEnemiesInRange();
    settings.towerEnemyCollider.Object().SetActive(true);
    // A full interval is credited, so the first beat comes on the first counted frame and not
    // after a wait.
    intervalDelta = dynamicTowerStat.fireInterval;
    // Needs the boosted stats that LoadLevel has just worked out.
    CreateTowerDamage();
    isPlaced = true;
    // A level without health leaves the handler as it is.
    if (HealthHandler() && dynamicTowerStat.MaxHealth > 0) HealthHandler()->Init(dynamicTowerStat.MaxHealth);
    MaxEngagementWeight = settings.towerLevelData.GetMaxEngagementWeightByType(pTowerType());
}

void TowerBase::UpgradeModelByLevel(int levelIndex) {
    // An index outside the list throws here, which is why SetCurrentLevel clamps it.
    LevelModel* shown = settings.ModelMap.at(levelIndex);
    // The aim carries over.
    shown->TowerFacingObject().SetLocalRotation(levelModel->TowerFacingObject().LocalRotation());
    levelModel = shown;
    UpdateAnimator(&shown->animator);
    for (LevelModel* model : settings.ModelMap) model->Object().SetActive(model == shown);
}

// Starts from the plain level stats each time, so a bonus that is applied again does not stack on
// its earlier result.
void TowerBase::UpdateBoostStats() { dynamicTowerStat = WithBonuses(pTowerType(), towerStat); }

void TowerBase::OnBoostsChanged() {
    UpdateBoostStats();
    // The damage is a copy of the boosted stats and would stay at the old values without this.
    CreateTowerDamage();
}

void TowerBase::CreateTowerDamage() {
    towerDamage = {.Value = dynamicTowerStat.damage,
                   .ArmorDamage = dynamicTowerStat.shieldDamage,
                   .DebuffValue = dynamicTowerStat.buffValue,
                   .DebuffDuration = dynamicTowerStat.buffDuration};
}

// Rolls anew on every call and leaves towerDamage as it was; a caller that wants one roll for
// several enemies keeps the result.
Damage TowerBase::GetDamage() const {
    return RollCritical(towerDamage, dynamicTowerStat.critDamageProbability,
                        dynamicTowerStat.critDamageModifierPercent);
}

void TowerBase::SetCurrentLevel(int levelIndex) { towerLevelIndex = std::clamp(levelIndex, 0, LastLevel()); }

void TowerBase::UpgradeTower(int updateBy) {
    // The number may come from a save, and be anything.
    SetCurrentLevel(towerLevelIndex + std::min(updateBy, LastLevel()));
    InitTower();
    PlayUpgradeFeedback();
    EventController::TriggerEvent(EventID::EVENT_TOWER_UPGRADED, *this);
}

void TowerBase::OnTypeUpgraded(EventPayload arg) {
    if (!isPlaced || arg.As<TowerType>() != pTowerType()) return;
    if (auto* tracker = TowerUpgradeTracker::Instance()) tracker->UpgradeTowerIndividualTower(*this);
    // At the last level there is nothing to climb to, but InitTower still reloads the stats and
    // rebuilds the damage.
    towerLevelIndex < LastLevel() ? UpgradeTower(1) : InitTower();
}

void TowerBase::CheckForLevelUpgrade() {
    for (const TalentInfoSO* talent : TalentsFor(pTowerType())) {
        if (talent->BoostType != EStatBoost::ELevelUpgrade) continue;
        // The greater of the two wins, so a talent cannot lower a tower. A fraction is cut off:
        // 2.7 counts as level 2. Only the index changes here; the model and stats follow at the
        // next LoadLevel.
        SetCurrentLevel(std::max(towerLevelIndex, int(talent->BoostValue)));
    }
}

void TowerBase::Heal(float amount) {
    if (HealthHandler()) HealthHandler()->HealWithFeedback(amount);
}

void TowerBase::OnBoostSelected(EventPayload arg) {
    const auto& boost = arg.As<LevelBoostEventData>();
    const bool isAffected = boost.AffectedTowers == TowerType::All || boost.AffectedTowers == pTowerType();
    if (isAffected && boost.StatBoostType == EStatBoost::EBoostHealth) Heal(boost.Amount);
}

void TowerBase::Fall() {
    // Several blows may fell the tower in the same frame; only the first one plays the feedback
    // and raises the event.
    if (std::exchange(hasFallen, true)) return;
    // Stops the beats, as OnFrame turns back for a tower that is not placed.
    isPlaced = false;
    PlayDestroyFeedback();
    EventController::TriggerEvent(EventID::EVENT_TOWER_DESTROYED, *this);
    Object().Destroy();
}

void TowerBase::OnTowerPlaced(EventPayload arg) {
    // The event reaches every listening tower, so each compares addresses and answers for itself
    // alone. Troop towers ask for no wall.
    if (&arg.As<TowerBase>() != this || pTowerType() == TowerType::Troop) return;
    EventController::TriggerEvent(EventID::EVENT_CREATE_WALL, *this);
}

void TowerBase::AssignTowerGrid(const Handle<Tessmoor::GridTileV2>& tile) {
    // The first tile stays for as long as its handle holds; later calls change nothing.
    if (!placedGrid) placedGrid = tile;
}

// Returns copies, so a caller may go through them while the tower's own list changes. Walls whose
// object is gone are left out.
std::vector<WallData> TowerBase::GetDiagonalWalls() const {
    std::vector<WallData> diagonals;
    for (const WallData& wall : wallDataList) {
        if (wall.Type == WallType::DIAGONAL && wall.WallObject) diagonals.push_back(wall);
    }
    return diagonals;
}

void TowerBase::AddWallData(const WallData& wall) {
    // The same wall may be reported more than once and is kept once.
    if (std::ranges::find(wallDataList, wall) == wallDataList.end()) wallDataList.push_back(wall);
}

// The order of the towers does not matter: a wall stored from A to B is also found when asked for
// from B to A. The type has to match as well.
bool TowerBase::CheckWallExist(const TowerBase& towerA, const TowerBase& towerB, WallType wallType) const {
    return std::ranges::any_of(wallDataList, [&](const WallData& wall) {
        const bool forward = wall.towerBaseA == &towerA && wall.towerBaseB == &towerB;
        const bool backward = wall.towerBaseA == &towerB && wall.towerBaseB == &towerA;
        return wall.Type == wallType && (forward || backward);
    });
}

void TowerBase::PlayPlacingFeedback() const {
    PlayIfSet(settings.feedbacks.placing);
    PlayPlacingAnimation();
}

void TowerBase::PlayFiringFeedback() const {
    FeedbackPlayer* firing = settings.feedbacks.firing;
    if (!firing) return;
    // The muzzle belongs to the level's model and changes with an upgrade, so the flash is given
    // its origin before each play.
    if (auto* flash = firing->Find<BurstStep>()) flash->origin = Model().muzzle;
    firing->Play();
}
