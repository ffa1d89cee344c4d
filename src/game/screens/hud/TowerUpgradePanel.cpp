/*
 * Sells level upgrades for single tower types, at one price that the types share. Each purchase,
 * of whichever type, raises that price for the rest. The labels are written again after a purchase
 * and whenever the currency changes.
 */
#include "game/screens/hud/TowerUpgradePanel.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/Saturate.h"
#include "game/progression/Coins.h"
#include "game/screens/theme/PriceLabel.h"
#include "game/units/towers/TowerUpgradeTracker.h"

namespace Orvane::Valdrost {

void TowerUpgradePanel::OnUpgradeAllTowersOfType(TowerType towerType) {
    if (!Coins::TrySpend(Price())) return Refuse(towerType);
    AudioHandler::PlayTowerUpgradeAudio();
    TowerUpgradeTracker::Instance()->UpgradeTowerByType(towerType);
    // Counted before UpdateData, so that the labels show the raised price.
    ++upgradeIndex;
    EventController::TriggerEvent(EventID::EVENT_TOWER_UPGRADE_TRIGGERED, towerType);
    UpdateData();
}

void TowerUpgradePanel::UpdateData() {
    const bool affordable = Coins::Cover(Price());
    for (const TowerLevelTracker& type : levelLabels) {
        ShowPrice(type.costLabel, CurrencyType::CURRENCY_COIN, Price(), affordable);
        ShowAffordable(type.button.Element(), type.costLabel, affordable);
        // A type that the tracker has below level 1 is shown as 1.
        type.Label.Format("{}", std::max(TowerUpgradeTracker::Instance()->GetTowerLevel(type.towerType), 1));
    }
}

void TowerUpgradePanel::Refuse(TowerType towerType) const {
    const auto found = std::ranges::find(levelLabels, towerType, &TowerLevelTracker::towerType);
    // A type without a row here, or a row without a refusal, is turned down silently.
    if (found != levelLabels.end() && found->refusal) found->refusal->Say(shortOfCoins, found->costLabel);
}

ui::Label* TowerUpgradePanel::GetTextLabel(TowerType towerType) const {
    const auto found = std::ranges::find(levelLabels, towerType, &TowerLevelTracker::towerType);
    return found == levelLabels.end() ? nullptr : &found->Label;
}

void TowerUpgradePanel::OnWake() {
    Service<StandingMemory>().gather.Add(Bind(*this, &TowerUpgradePanel::KeepStanding));
    if (const MatchStanding* standing = StandingMemory::ForRecord()) upgradeIndex = standing->typeUpgradesBought;
}

void TowerUpgradePanel::OnEnable() {
    subscriptions.Listen(EventID::EVENT_CURRENCY_UPDATED, Bind(*this, &TowerUpgradePanel::UpdateData));
    UpdateData();
}

// With a cost of 50 and two upgrades bought, the next costs 150. The product is taken in 64 bits,
// so it cannot overflow an int before Saturate gets it.
int TowerUpgradePanel::Price() const { return Saturate(std::int64_t{upgradeCost} * (1 + upgradeIndex)); }

}  // namespace Orvane::Valdrost
