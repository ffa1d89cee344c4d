#pragma once

#include "game/units/towers/TowerBase.h"
#include "game/units/towers/troops/BaseTroopBehaviour.h"

namespace Orvane::Valdrost {

/// Keeps soldiers, one more with each level, and hands each of them one of the enemies in its range. Every
/// `InitTower` revives the dead; when the last one dies, the tower falls.
class TroopTower final : public TowerBase {
public:
    struct Garrison {
        /// Each troop's parent and home, in the order in which they are filled.
        std::vector<SceneObject*> troopPositions;
        ObjectTemplate baseTroopTemplate;
        /// At level index 0.
        int minTroops = 0;
        FeedbackPlayer* HealFeedback = nullptr;
    };

    TroopTower(Settings inSettings, Garrison inGarrison)
        : TowerBase(std::move(inSettings)), garrison(std::move(inGarrison)) {}

    void InitTower() override;
    /// Heals its troops, each by that percentage of its full health.
    void Heal(float healAmount) override;

    /// Living or dead, in the order in which they were made.
    std::span<BaseTroopBehaviour* const> Troops() const { return towerTroops; }

private:
    void OnStart() override { GenerateTroops(); }
    void OnPauseToggled(EventPayload arg) override;
    void UpdateBoostStats() override;
    void TowerEnemiesUpdated() override;

    void GenerateTroops();
    void AddNewTroop(std::size_t index);
    /// Null when every spot has its troop.
    SceneObject* GetAvilableTroopSpot() const;
    void RefreshQueue() { nextInQueue = 0; }
    /// Null when none is waiting.
    BaseEnemyController* GetEnemyFromQueue();
    void UpdateTroopTargets();
    void HandleTroopDeath();

    Garrison garrison;
    std::vector<BaseTroopBehaviour*> towerTroops;
    /// The enemies in range from this one on are waiting to be handed out.
    std::size_t nextInQueue = 0;
};

}  // namespace Orvane::Valdrost
