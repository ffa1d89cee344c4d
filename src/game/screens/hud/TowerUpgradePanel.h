#pragma once

#include "game/kit/EventController.h"
#include "game/kit/TowerType.h"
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
};

/// Sells upgrades of one tower type at a time. Every purchase makes the next dearer, whatever its type.
/// It keeps its prices and levels up to date while it is open.
class TowerUpgradePanel final : public Component {
public:
    explicit TowerUpgradePanel(int inUpgradeCost) : upgradeCost(inUpgradeCost) {}

    void AddType(const TowerLevelTracker& type) { levelLabels.push_back(type); }
    void OnUpgradeAllTowersOfType(TowerType towerType);
    void UpdateData();
    /// The type's level label, or null.
    ui::Label* GetTextLabel(TowerType towerType) const;

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    int Price() const;

    int upgradeCost;
    std::vector<TowerLevelTracker> levelLabels;
    int upgradeIndex = 0;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
