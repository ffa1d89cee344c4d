#pragma once

#include "game/catalog/RuneDataSO.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Orvane::Valdrost {

/// Shows a kind of rune as a prize. No screen has one at present.
class UIRuneRewardItem final : public Component {
public:
    struct Settings {
        ui::Image& runeIcon;
        ui::Label& runeRarityText;
        ui::Label& runeTypeText;
        ui::Panel& ribbonImage;
        /// Has every rarity that is shown.
        std::map<Rarity, ui::PanelStyle> ribbonMap;
    };

    explicit UIRuneRewardItem(Settings inSettings) : settings(std::move(inSettings)) {}

    void init(const RuneUiMapSO::RuneUiMapData& rune) const {
        settings.runeIcon.sprite = rune.runeIcon;
        settings.runeRarityText.SetText(NameOf(rune.rarity));
        settings.runeTypeText.SetText(NameOf(rune.runeType));
        settings.ribbonImage.style = settings.ribbonMap.at(rune.rarity);
    }

private:
    Settings settings;
};

}  // namespace Orvane::Valdrost
