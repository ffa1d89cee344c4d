/*
 * Fills its spots with troops, revives the dead and shares out the enemies in range. When those
 * are updated, the queue starts over and each living troop is given the next enemy or sent home.
 * Every troop's death calls back here, and the last one brings the tower down.
 */
#include "game/units/towers/troops/TroopTower.h"

#include "game/units/towers/TowerUpgradeTracker.h"

namespace Orvane::Valdrost {

void TroopTower::InitTower() {
    GenerateTroops();
    TowerBase::InitTower();
}

void TroopTower::GenerateTroops() {
    if (const auto* tracker = TowerUpgradeTracker::Instance()) {
        // The tracker can raise the level but not lower it.
        SetCurrentLevel(std::max(CurrentLevel(), tracker->GetTowerIndex(*this)));
    }
    // With `minTroops` 2 at level index 1, indexes 0 to 2 are visited, which asks for three
    // troops.
    for (int index = 0; index < garrison.minTroops + CurrentLevel(); ++index) AddNewTroop(index);
}

void TroopTower::AddNewTroop(std::size_t index) {
    if (index >= towerTroops.size()) {
        SceneObject* spot = GetAvilableTroopSpot();
        if (!spot) return;
        towerTroops.push_back(&spot->Instantiate(garrison.baseTroopTemplate).Get<BaseTroopBehaviour>());
        towerTroops.back()->InitTroop(*spot);
    } else if (!towerTroops[index]->IsAlive()) {
        towerTroops[index]->Ressurect();
    }
    // Reached for living troops as well, where `AddOnce` keeps the listener single; a new or
    // revived one needs it afresh.
    towerTroops[index]->RegisterTroopDeath(Bind(*this, &TroopTower::HandleTroopDeath));
}

SceneObject* TroopTower::GetAvilableTroopSpot() const {
    // Troops are never taken out of the list, so its size is also the index of the next free spot.
    return towerTroops.size() < garrison.troopPositions.size() ? garrison.troopPositions[towerTroops.size()] : nullptr;
}

void TroopTower::UpdateBoostStats() {
    TowerBase::UpdateBoostStats();
    for (const BaseTroopBehaviour* troop : towerTroops) troop->UpdateTroopStat(Stats());
}

void TroopTower::TowerEnemiesUpdated() {
    RefreshQueue();
    UpdateTroopTargets();
}

Enemy::BaseEnemyController* TroopTower::GetEnemyFromQueue() {
    return nextInQueue < EnemiesInRange().size() ? EnemiesInRange()[nextInQueue++].Get() : nullptr;
}

void TroopTower::UpdateTroopTargets() {
    for (BaseTroopBehaviour* troop : towerTroops) {
        // The dead draw no enemy from the queue, which leaves more for the living.
        if (!troop->IsAlive()) continue;
        if (BaseEnemyController* enemy = GetEnemyFromQueue()) {
            troop->UpdateEnemy(*enemy);
        } else {
            troop->RemoveEnemy();
        }
    }
}

void TroopTower::HandleTroopDeath() {
    if (std::ranges::any_of(towerTroops, &BaseTroopBehaviour::IsAlive)) {
        UpdateTroopTargets();
    } else {
        Fall();
    }
}

void TroopTower::Heal(float healAmount) {
    PlayIfSet(garrison.HealFeedback);
    for (const BaseTroopBehaviour* troop : towerTroops) troop->Heal(healAmount);
}

void TroopTower::OnPauseToggled(EventPayload arg) {
    TowerBase::OnPauseToggled(arg);
    // The event carries true for a pause, the opposite of what the troops are asked.
    for (BaseTroopBehaviour* troop : towerTroops) troop->ToggleAISystems(!arg.As<bool>());
}

}  // namespace Orvane::Valdrost
