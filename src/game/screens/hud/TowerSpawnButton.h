#pragma once

#include "game/catalog/TowerLevelData.h"
#include "game/kit/EventController.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// A tower's card. A finger that lands on it, with the coins for it, is at once dragging a new tower.
class TowerSpawnButton final : public ui::Button {
public:
    struct Settings {
        const TowerLevelData& towerData;
        ui::Image& towerImage;
        ui::Label& coinCost;
        ui::Label& level;
        ui::Label& displayName;
        /// Lit from the press until the tower is placed or discarded.
        ui::Rect& glowFrame;
        /// Says `shortOfCoins` when the card is pressed without the coins for it.
        Refusal* refusal = nullptr;
        std::string_view shortOfCoins;
    };

    explicit TowerSpawnButton(const Settings& inSettings) : settings(inSettings) {}

    void Initialize(TowerType towerType, Vec2 size);
    /// Sizes a tower card's name and price to a card of `size`: the larger the card, the larger they are, and
    /// never below the smallest text.
    static void SizeText(ui::Label& name, ui::Label& price, Vec2 size);
    TowerType Type() const { return currentTowerType; }
    bool IsAffordable() const;
    void OnButtonPressed();
    /// Looks out of use while something keeps the finger from it, whatever the coins.
    void ShowFencedOff(bool isFencedOff) { fencedOff = isFencedOff; }

private:
    void OnStart() override;
    void OnFrame(float deltaTime) override;
    void OnPointerDown(const Finger& finger) override;
    void UpdateUIElements(EventPayload arg);
    void DisableButtonGlow() { settings.glowFrame.SetVisible(false); }

    Settings settings;
    TowerType currentTowerType = TowerType::Archer;
    int coinCostValue = 0;
    bool fencedOff = false;
};

}  // namespace Orvane::Valdrost
