#pragma once

#include "game/catalog/LevelBoostSO.h"
#include "game/catalog/TowerLevelData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Orvane::Valdrost {

/// One card of a level-up's offer.
class LevelupBoostItem final : public Component {
public:
    struct Settings {
        const TowerLevelData& towers;
        std::vector<ui::Image*> stars;
        ui::Label& descriptionEpic;
        ui::Label& valueTextEpic;
        ui::Label& unitType;
        ui::Image& displayImage;
        ui::Panel& topFrame;
        ui::Panel& bgFrame;
        /// A rarity that is missing from either leaves that part as it was.
        std::map<EBoostRarity, ui::PanelStyle> frameConfiguration;
        std::map<EBoostRarity, Color> topFrameColors;
    };

    explicit LevelupBoostItem(Settings inSettings) : settings(std::move(inSettings)) {}

    /// `currentLevel` is how often the boost has been taken. The card keeps a reference to the boost.
    void SetButtonData(int currentLevel, const LevelBoostData& inData);
    void OnBoostSelected() const;

private:
    std::string TowerLabel() const;

    Settings settings;
    const LevelBoostData* data = nullptr;
    float amount = 0;
};

}  // namespace Orvane::Valdrost
