#pragma once

#include "game/kit/EventController.h"
#include "game/kit/TowerType.h"
#include "game/progression/MatchStanding.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// One tower type's part of the upgrade panel.
struct TowerLevelTracker {
    TowerType towerType;
    /// Shows the type's level.
    ui::Label& Label;
    ui::Label& costLabel;
    ui::Button& button;
    /// Says why a purchase was refused.
    Refusal* refusal = nullptr;
};

/// Sells upgrades of one tower type at a time. Every purchase makes the next dearer, whatever its type.
/// It keeps its prices and levels up to date while it is open.
class TowerUpgradePanel final : public Component {
public:
    /// `inShortOfCoins` is said over a card that the coins do not cover, when it is pressed.
    TowerUpgradePanel(int inUpgradeCost, std::string inShortOfCoins = {})
        : upgradeCost(inUpgradeCost), shortOfCoins(std::move(inShortOfCoins)) {}

    void AddType(const TowerLevelTracker& type) { levelLabels.push_back(type); }
    void OnUpgradeAllTowersOfType(TowerType towerType);
    void UpdateData();
    /// The type's level label, or null.
    ui::Label* GetTextLabel(TowerType towerType) const;

private:
    /// It wakes when first opened, with the price that a restart of the wave goes back to.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    int Price() const;
    void KeepStanding(MatchStanding& standing) const { standing.typeUpgradesBought = upgradeIndex; }

    void Refuse(TowerType towerType) const;

    int upgradeCost;
    std::string shortOfCoins;
    std::vector<TowerLevelTracker> levelLabels;
    int upgradeIndex = 0;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
