#pragma once

#include "game/catalog/ProjectConfig.h"
#include "game/screens/hud/TowerSpawnButton.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Layout.h"

namespace Orvane::Valdrost {

/// The build bar: it deals the cards that the player's arena has unlocked. It records, and from the second
/// arena on announces, the types that are new. In the cards' place it can show a button that summons them.
class InGameBottomBar final : public Component {
public:
    struct Settings {
        const ProjectConfig& projectConfig;
        const TowerLevelData& towerLevelData;
        /// By the number of cards shown.
        const std::vector<float>& buttonMinWidthMap;
        ui::Layout& containerMainTower;
        ui::Rect& containerMainSummon;
        /// As many as there can be types on offer.
        std::vector<TowerSpawnButton*> towerButtons;
        /// The summon's price.
        ui::Label& costText;
        /// The price on the upgrade-all control.
        ui::Label& costReference;
        Color summonBtnDisableColor = kRed;
        Animator& showTowerCardsAnimator;
    };

    explicit InGameBottomBar(Settings inSettings) : settings(std::move(inSettings)) {}

    /// The cards for true, the summon button for false.
    void ToggleTowerContainer(bool value);
    void ToggleTowers();
    /// Shows the types in the player's record instead of the arena's.
    void ToggleRandomTowers();
    void OnClickSummon();
    /// Brings the summon button back.
    void PlayReverseAnim();
    void OnUpdateUpgradeAllCost() const { settings.costReference.SetText("<sprite=0>5"); }

private:
    void OnEnable() override;
    void OnStart() override { ToggleTowerContainer(true); }
    void OnDisable() override { subscriptions.Clear(); }
    void ShowCards(std::span<const TowerType> types);
    void ShowSummonCost();
    void HandleCurrencyUpdate();

    Settings settings;
    Subscriptions subscriptions;
    int currentCost = 0;
};

}  // namespace Orvane::Valdrost
