#pragma once

#include "game/catalog/MenuContent.h"
#include "game/screens/menu/UiRuneItem.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

/// Presents one rune, with one button that buys it, or else runs the action that it was opened with.
/// During the rune tutorial it has no close button, as long as that one button leads somewhere.
class UiRunePopup final : public Component {
public:
    struct Settings {
        const RuneDataSO& runeData;
        const MenuContent::Runes& texts;
        ui::Window& window;
        ui::Label& titleText;
        ui::Label& descriptionText;
        ui::Label& rarityText;
        ui::Label& statText;
        ui::Label& equipButtonText;
        ui::Label& costText;
        /// Looks unavailable while the gems do not cover the price.
        ui::Rect& actionButton;
        /// Says why the button did nothing, as every refusal does.
        Refusal& toolTip;
        ui::Panel& rarityBGImage;
        UiRuneItem& runeItem;
        ui::Rect& closeButton;
    };

    explicit UiRunePopup(const Settings& inSettings) : settings(inSettings) {}

    /// `inCanEquip` says whether the selected tower has a free slot.
    void ShowRunePopup(const PlayerRune& rune, Action action, bool inCanEquip);
    void HideRunePopup();
    void OnClickEquip();

    bool IsOpen() const { return settings.window.IsOn(); }
    // Of the rune that it is open on.
    bool IsOwned() const { return currentPlayerRune.isOwned; }
    bool CanAfford() const;

private:
    void OnWake() override;

    void Init();
    void UpdateText();
    void UpdateIcon() const { settings.runeItem.Init(currentPlayerRune, true); }
    void SetButtonText();
    void UpdateCloseButton();
    void ShowToolTip(std::string_view text);
    void Purchase();
    void ShowNotKept();
    void RefuseUnaffordable();

    const RuneData& Rune() const { return currentPlayerRune.rune.value(); }
    bool LacksSlot() const { return !canEquip && currentPlayerRune.towerType == TowerType::None; }

    Settings settings;
    Action onClickEquip;
    PlayerRune currentPlayerRune;
    bool canEquip = false;
};

}  // namespace Orvane::Valdrost
