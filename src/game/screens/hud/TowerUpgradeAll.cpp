/*
 * Sells one upgrade that raises the tower types in the tracker and then the towers standing on the
 * field. The number bought so far picks the next price from a table, until the table answers
 * kExhausted. Placed towers are followed through events, and the count is handed to the match
 * standing so that it can be restored.
 */
#include "game/screens/hud/TowerUpgradeAll.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/Coins.h"
#include "game/screens/theme/PriceLabel.h"
#include "game/units/towers/TowerUpgradeTracker.h"

namespace Orvane::Valdrost {

void TowerUpgradeAll::UpgradeAll() {
    // A press that the coins do not cover is answered, though nothing is spent.
    if (!Coins::Cover(currentCost)) return PlayIfSet(settings.upgradeFailed);
    // The placed towers rise only if the purchase went through.
    if (UpgradeAllTowerTypes()) UpgradeAllTowersInGame();
}

bool TowerUpgradeAll::UpgradeAllTowerTypes() {
    // Tested before spending, because kExhausted is a marker and must not be charged as a price.
    if (currentCost == IGUpgradeData::kExhausted) {
        PlayIfSet(settings.upgradeAlreadyMaxed);
        return false;
    }
    if (!Coins::TrySpend(currentCost)) {
        PlayIfSet(settings.upgradeFailed);
        return false;
    }
    AudioHandler::PlayTowerUpgradeAudio();
    PlayIfSet(settings.upgradeSuccessful);
    // Raised before UpdateUI, which looks up the next price by it.
    EventController::TriggerEvent(EventID::EVENT_ALL_TOWERS_UPGRADED, ++currentLevel);
    for (const TowerType type : settings.towerLevelData.GetAllUpgradableTowerTypes()) {
        TowerUpgradeTracker::Instance()->UpgradeTowerByType(type);
    }
    UpdateUI();
    return true;
}

void TowerUpgradeAll::UpgradeAllTowersInGame() {
    // Goes through a copy, so a change to Towers during the loop cannot invalidate it.
    for (const Handle<TowerBase>& tower : std::vector{Towers}) {
        // A sold tower stays listed for a moment, and must not be set to work again.
        if (!tower || !tower->IsPlaced() || !IsUpgradable(tower->CurrentLevel(), tower->pTowerType())) continue;
        tower->SetCurrentLevel(tower->CurrentLevel() + 1);
        TowerUpgradeTracker::Instance()->UpgradeTowerIndividualTower(*tower);
        tower->PlayUpgradeFeedback();
        tower->InitTower();
    }
}

bool TowerUpgradeAll::IsUpgradable(int towerLevel, TowerType type) const {
    // Levels count from zero: with a maximum of 5, level 3 can still rise and level 4 cannot.
    return towerLevel + 1 < TowerUpgradeTracker::Instance()->GetMaxLevel(type);
}

void TowerUpgradeAll::OnWake() {
    Service<StandingMemory>().gather.Add(Bind(*this, &TowerUpgradeAll::KeepStanding));
    // Without a stored standing the count stays at 0.
    if (const MatchStanding* standing = StandingMemory::ForRecord()) currentLevel = standing->upgradeAllLevel;
}

void TowerUpgradeAll::OnEnable() {
    subscriptions.Listen(EventID::EVENT_TOWER_PLACED, Bind(*this, &TowerUpgradeAll::AddPlacedTower));
    subscriptions.Listen(EventID::EVENT_TOWER_DESTROYED, Bind(*this, &TowerUpgradeAll::RemovePlacedTower));
}

void TowerUpgradeAll::OnFrame(float) {
    ShowAffordable(settings.face, settings.upgradeCostText, Coins::Cover(currentCost));
}

void TowerUpgradeAll::UpdateUI() {
    currentCost = settings.authored.upgradeData.GetCostForLevel(currentLevel);
    if (currentCost == IGUpgradeData::kExhausted) {
        settings.upgradeCostText.SetText("Max");
    } else {
        settings.upgradeCostText.Format("{}{}", settings.authored.prefix, currentCost);
    }
}

}  // namespace Orvane::Valdrost
