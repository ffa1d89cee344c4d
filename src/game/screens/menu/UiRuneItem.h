#pragma once

#include "game/kit/EventController.h"
#include "game/progression/RuneInventory.h"
#include "platform/core/Signal.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Orvane::Valdrost {

/// One rune as a card, in the collection or in the popup: for sale, free to wear, or in use.
class UiRuneItem final : public Component {
public:
    struct Settings {
        const RuneUiMapSO& runeUiMapSO;
        /// The card takes its rarity's style while the rune is free to wear, and `greyBg` otherwise.
        ui::Panel& ribbonImage;
        std::map<Rarity, ui::PanelStyle> ribbonMap;
        ui::PanelStyle greyBg;
        ui::Image& runeIcon;
        ui::Rect& containerActive;
        ui::Label& rarityText;
        ui::Rect& containerInUse;
        ui::Label& inUseRarityText;
        ui::Rect& containerLocked;
        ui::Label& costText;
    };

    explicit UiRuneItem(Settings inSettings) : settings(std::move(inSettings)) {}

    Signal<const PlayerRune&> onSelectRune;

    /// `forceActive` shows it in its colours, whatever its state.
    void Init(const PlayerRune& rune, bool forceActive);
    void OnClickRune();
    const PlayerRune& Rune() const { return playerRune; }

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void TintPrice() const;

    Settings settings;
    PlayerRune playerRune;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
