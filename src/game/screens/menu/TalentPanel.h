#pragma once

#include "game/screens/menu/TalentCell.h"
#include "game/screens/menu/TalentPurchasePopup.h"
#include "platform/ui/ScrollView.h"

namespace Orvane::Valdrost {

/// The talent screen: a tree of cells, each of which opens the purchase popup. Make it after its cells.
class TalentPanel final : public Component {
public:
    struct Settings {
        std::vector<TalentCell*> talentCellsReference;
        TalentPurchasePopup& buyPopupLaunch;
        ui::ScrollView& tree;
    };

    explicit TalentPanel(Settings inSettings) : settings(std::move(inSettings)) {}

    void OnCellClick(const TalentInfoSO& data);

private:
    void OnStart() override;

    Settings settings;
};

}  // namespace Orvane::Valdrost
