#pragma once

#include "game/catalog/TowerLevelData.h"
#include "game/combat/Damage.h"
#include "game/kit/EventController.h"
#include "game/units/HandleLists.h"
#include "game/units/towers/TowerHealthHandler.h"
#include "game/units/towers/TowerUpgradeComponentHolder.h"
#include "game/units/towers/WallData.h"
#include "platform/animation/FeedbackPlayer.h"
#include "platform/physics/Physics.h"

#include <span>

namespace Tessmoor {
class GridTileV2;
}
namespace Orvane {
class CollisionDetector;
}
namespace Orvane::Valdrost::Enemy {
class BaseEnemyController;
}

/// What all towers share: a type and a level, the stats that follow from them, the enemies in range, and the beat
/// on which each kind does its work. A tower does nothing until `InitTower` has placed it.
class TowerBase : public Component {
public:
    using BaseEnemyController = Orvane::Valdrost::Enemy::BaseEnemyController;
    using Damage = Orvane::Valdrost::Damage;
    using LevelModel = Orvane::Valdrost::TowerUpgradeComponentHolder;
    using TowerHealthHandler = Orvane::Valdrost::TowerHealthHandler;
    using TowerStat = Orvane::Valdrost::TowerStat;
    using WallData = Orvane::Valdrost::WallData;

    /// Each may be null.
    struct Feedbacks {
        FeedbackPlayer* placing = nullptr;
        FeedbackPlayer* pickUp = nullptr;
        FeedbackPlayer* upgrade = nullptr;
        FeedbackPlayer* destroy = nullptr;
        FeedbackPlayer* firing = nullptr;
        FeedbackPlayer* hit = nullptr;
    };

    struct Settings {
        TowerType towerType;
        const Orvane::Valdrost::TowerLevelData& towerLevelData;
        /// The range trigger and its relay, on an object that is inactive until the tower is placed.
        SphereCollider& towerEnemyCollider;
        Orvane::CollisionDetector& towerEnemyColliderDetector;
        /// The relay of its body.
        Orvane::CollisionDetector& towerPlacmentColliderDetector;
        /// The layers of the enemies that it takes into its range.
        LayerMask enemyMatrix;
        /// It beats with nothing in range too.
        bool doesNotNeedEnemies = false;
        /// Null for a tower that cannot be hurt.
        TowerHealthHandler* towerHealthHandler = nullptr;
        /// One for each level index.
        std::vector<LevelModel*> ModelMap;
        /// Lets shots go whatever the level, for a tower whose models bring no bridge into play. May be null.
        Orvane::Valdrost::ProjectileAnimationBridge* AnimationBridge = nullptr;
        Feedbacks feedbacks;
    };

    explicit TowerBase(Settings inSettings) : settings(std::move(inSettings)) {}

    TowerType pTowerType() const { return settings.towerType; }
    /// The level index, from 0.
    int CurrentLevel() const { return towerLevelIndex; }
    /// Kept within the type's levels. It takes effect at the next `InitTower`.
    void SetCurrentLevel(int levelIndex);
    /// The price of building one.
    int TowerCost() const { return settings.towerLevelData.GetTowerStat(pTowerType(), 0).TowerCost; }
    /// Its level's numbers with boosts, runes and talents on top.
    const TowerStat& Stats() const { return dynamicTowerStat; }
    /// Null for a tower that cannot be hurt.
    TowerHealthHandler* HealthHandler() const { return settings.towerHealthHandler; }
    /// In order of entry.
    std::span<const Handle<BaseEnemyController>> EnemiesInRange() const { return towerEnemies.Items(); }
    /// That of the model on show, unless it has been replaced since.
    Animator& pTowerAnimator() const { return *towerAnimator; }
    /// Null changes nothing.
    void UpdateAnimator(Animator* animator) {
        if (animator) towerAnimator = animator;
    }
    bool IsEngagementMaxed() const { return MaxEngagementWeight <= float(engagementWeight); }
    /// How often it has done its work.
    int BeatCount() const { return beatCount; }

    // Life

    /// Loads its level afresh and sets it to work, where it stands now.
    virtual void InitTower();
    /// Raises it by that many levels, up to its last, and announces `EVENT_TOWER_UPGRADED`.
    void UpgradeTower(int updateBy);
    virtual void Heal(float amount);
    /// Stops its work.
    void PickUpTower() { isPlaced = false; }
    bool IsPlaced() const { return isPlaced; }
    bool CanPlaceTower() const { return !isColliding && !isPlaced; }
    /// Ends it in battle: it announces `EVENT_TOWER_DESTROYED` at once, and again when its object goes.
    void Fall();
    /// Tells a fall from a sale, a discard or the end of the scene, which announce the same event.
    bool HasFallen() const { return hasFallen; }

    // Tile and walls

    const Handle<Tessmoor::GridTileV2>& PlacedGrid() const { return placedGrid; }
    /// Only the first tile counts.
    void AssignTowerGrid(const Handle<Tessmoor::GridTileV2>& tile);
    const std::vector<WallData>& GetWallData() const { return wallDataList; }
    std::vector<WallData> GetDiagonalWalls() const;
    /// Unless an equal record is there.
    void AddWallData(const WallData& wall);
    void RemoveWallData(WallData wall) { std::erase(wallDataList, wall); }
    /// The two towers may come in either order.
    bool CheckWallExist(const TowerBase& towerA, const TowerBase& towerB, Orvane::Valdrost::WallType wallType) const;

    // Feedback

    /// The placing feedback, then the placing animation.
    void PlayPlacingFeedback() const;
    void PlayPlacingAnimation() const { pTowerAnimator().SetTrigger("Placed"); }
    void PlayUpgradeFeedback() const { PlayIfSet(settings.feedbacks.upgrade); }
    void PlayHitFeedback() const { PlayIfSet(settings.feedbacks.hit); }
    void PlayPickUpFeedback() const { PlayIfSet(settings.feedbacks.pickUp); }
    void PlayDestroyFeedback() const { PlayIfSet(settings.feedbacks.destroy); }

    /// Raises the level index to what the player's level talents for its type grant.
    void CheckForLevelUpgrade();

protected:
    /// How quickly a turret comes round.
    static constexpr float kRotateSpeed = 14;

    // An override calls these too.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame(float deltaTime) override;

    virtual void ShootProjectile() {}
    virtual void IntervalBeat() {}
    /// Every frame in which nothing is in range.
    virtual void EndIntervalBeat() {}
    virtual void UpgradeModelByLevel(int levelIndex);
    /// Lays boosts, runes and talents over the level's numbers.
    virtual void UpdateBoostStats();
    virtual void CreateTowerDamage();
    virtual void AddEnemy(BaseEnemyController& enemy);
    /// Also for an enemy that was not in range.
    virtual void RemoveEnemy(BaseEnemyController& enemy);
    virtual void TowerEnemiesUpdated() {}
    virtual void OnPauseToggled(EventPayload arg) { isPaused = arg.As<bool>(); }

    /// The stored record, with a critical roll of its own.
    Damage GetDamage() const;
    bool IsInRange(const BaseEnemyController& enemy) const;
    BaseEnemyController* GetClosesetEnemy() const { return FindClosestEnemy(false); }
    BaseEnemyController* GetClosestEnemywithoutDebuff() const { return FindClosestEnemy(true); }
    /// A copy of the enemies in range to walk while dealing damage. It holds until the next call.
    std::span<const Handle<BaseEnemyController>> SnapshotEnemies();

    /// The model on show.
    LevelModel& Model() const { return *levelModel; }
    /// Its turret follows the enemy; null lets it rest.
    void AimAt(const BaseEnemyController* enemy) const;
    void PlayFiringFeedback() const;

    Settings settings;
    /// The level's numbers as the table has them.
    TowerStat towerStat;
    /// Never critical.
    Damage towerDamage;
    std::vector<CastHit> castHits;

private:
    int LastLevel() const { return int(settings.ModelMap.size()) - 1; }
    void LoadLevel();
    void CollectEnemiesInRange();
    void DropStrayEnemies();
    BaseEnemyController* FindClosestEnemy(bool skipIced) const;
    void Disengage(const BaseEnemyController& enemy);

    void OnRangeEntered(Collider& other);
    void OnRangeLeft(Collider& other);
    void OnBodyEntered() { isColliding = true; }
    void OnBodyLeft() { isColliding = false; }
    void OnEnemyDied(EventPayload arg);
    void OnTypeUpgraded(EventPayload arg);
    void OnEnemyEngaged(EventPayload arg);
    void OnTowerPlaced(EventPayload arg);
    void OnBoostSelected(EventPayload arg);
    void OnBoostsChanged();

    TowerStat dynamicTowerStat;
    int towerLevelIndex = 0;
    LevelModel* levelModel = settings.ModelMap.front();
    Animator* towerAnimator = &levelModel->animator;
    float intervalDelta = 0;
    int beatCount = 0;
    bool isColliding = false;
    bool isPlaced = false;
    bool isPaused = false;
    bool hasFallen = false;

    Orvane::Valdrost::OrderedHandles<BaseEnemyController> towerEnemies;
    std::vector<Handle<BaseEnemyController>> snapshot;
    std::vector<Handle<BaseEnemyController>> enemiesEngaged;
    int engagementWeight = 0;
    float MaxEngagementWeight = 2;

    Handle<Tessmoor::GridTileV2> placedGrid;
    std::vector<WallData> wallDataList;
    Subscriptions subscriptions;
};
