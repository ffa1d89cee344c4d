#pragma once

#include "game/catalog/HudData.h"
#include "game/screens/theme/PriceLabel.h"
#include "game/units/towers/TowerBase.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// The panel that opens on a tapped tower, to upgrade or sell it. Its prices are always those of the tower as it
/// is now. During its stage of the tutorial it stays open, and each use of it moves that stage on.
class TowerInteractor final : public Component {
public:
    static constexpr std::string_view KEY_INTERACTOR_INTRODUCED = "KEY_INTERACTOR_INTRODUCED";

    struct Settings {
        const HudData::TowerOptions& authored;
        const TowerLevelData& towerLevelData;
        ui::Rect& TowerOptionsPanel;
        ui::Rect& UpgradePanel;
        ui::Label& titleText;
        ui::Label& UpgradeCostText;
        ui::Label& SellCostText;
        /// Says `shortOfCoins` when an upgrade that the coins do not cover is pressed.
        Refusal* upgradeRefusal = nullptr;
        std::string_view shortOfCoins;
        /// The parts of the panel that must leave the king and `keepClearOf` in view, where they are shown.
        std::vector<ui::Rect*> parts;
        /// Controls over the field, such as the countdown and the kinds of enemy in the next wave.
        std::vector<ui::Rect*> keepClearOf;
        /// What shows of the panel stays in it: the field between the bars. The screen when null.
        ui::Rect* bounds = nullptr;
    };

    explicit TowerInteractor(const Settings& inSettings) : settings(inSettings) {}

    void OnSellTowerClicked();
    void OnUpgradeTowerClicked();

    /// Whether the tower has a next level, and the coins cover it.
    bool CanUpgrade(const TowerBase& tower) const;
    /// The tower that the panel is open on, or null.
    TowerBase* ShownTower() const;
    bool IsIntroducing() const { return IsFTUEinProgress; }

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnAfterFrame(float deltaTime) override;
    void ShowTowerOptions(EventPayload arg);
    void RefuseIfUnaffordable(const TowerBase& tower) const;
    void HidePanel() { ToggleOptionsPanel(false); }
    void OnFTUEEnded(EventPayload arg);
    void ToggleOptionsPanel(bool isActive);
    void ToggleUpgradePanel(bool isActive) const { settings.UpgradePanel.SetVisible(isActive); }
    void PopulateTowerOptionsPanel(const TowerBase& tower);
    void MovePanelTo(const TowerBase& tower);
    /// On screen, where the panel is now.
    std::vector<ui::Box> ShownParts() const;
    /// What the panel must leave in view, on screen.
    std::vector<ui::Box> KeptClear(const TowerBase& tower) const;
    /// How far the panel must move for what shows of it to lie in the room.
    Vec2 Within(const ui::Box& room) const;
    /// The steps sideways that would each clear one of the things that the panel covers now.
    std::vector<float> Sidesteps(const TowerBase& tower) const;
    /// How much of what must stay in view the panel covers now, in square pixels.
    float Covered(const TowerBase& tower) const;
    void AdvanceIntroduction() const;

    Settings settings;
    Subscriptions subscriptions;
    /// Empty while the panel is closed.
    Handle<TowerBase> currentTower;
    bool IsFTUEinProgress = false;
};

}  // namespace Orvane::Valdrost
