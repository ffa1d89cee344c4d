#pragma once

#include "game/catalog/HudData.h"
#include "game/progression/MatchStanding.h"
#include "game/units/towers/TowerBase.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// The control that, for one price, raises every tower type and every placed tower by a level.
class TowerUpgradeAll final : public Component {
public:
    struct Settings {
        const HudData::UpgradeAll& authored;
        const TowerLevelData& towerLevelData;
        ui::Label& upgradeCostText;
        /// Looks unavailable while the coins do not cover the price.
        ui::Rect& face;
        /// Each may be null.
        FeedbackPlayer* upgradeSuccessful = nullptr;
        FeedbackPlayer* upgradeFailed = nullptr;
        FeedbackPlayer* upgradeAlreadyMaxed = nullptr;
    };

    explicit TowerUpgradeAll(const Settings& inSettings) : settings(inSettings) {}

    void UpgradeAll();
    /// Takes the price and raises the types. False when nothing was bought.
    bool UpgradeAllTowerTypes();
    void UpgradeAllTowersInGame();
    bool IsUpgradable(int towerLevel, TowerType type) const;
    /// How many upgrades have been bought in this match.
    int GetUpgradeLevel() const { return currentLevel; }

private:
    /// With the price that a restart of the wave goes back to.
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { UpdateUI(); }
    void OnDisable() override { subscriptions.Clear(); }
    void OnFrame(float deltaTime) override;
    void UpdateUI();
    void KeepStanding(MatchStanding& standing) const { standing.upgradeAllLevel = currentLevel; }
    void AddPlacedTower(EventPayload arg) { Towers.emplace_back(arg.As<TowerBase>()); }
    void RemovePlacedTower(EventPayload arg) { std::erase(Towers, &arg.As<TowerBase>()); }

    Settings settings;
    Subscriptions subscriptions;
    /// In the order in which they were placed.
    std::vector<Handle<TowerBase>> Towers;
    int currentLevel = 0;
    int currentCost = IGUpgradeData::kExhausted;
};

}  // namespace Orvane::Valdrost
