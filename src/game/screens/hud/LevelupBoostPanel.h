#pragma once

#include "game/progression/GameBoostManager.h"
#include "game/screens/hud/LevelupBoostItem.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

/// Shows a level-up's offer, and holds the match paused while it is open. Game over closes it.
class LevelupBoostPanel final : public Component {
public:
    /// Whoever builds a card makes its button turn the window off.
    LevelupBoostPanel(ui::Window& inPopupWindow, std::vector<LevelupBoostItem*> cards);

    /// Ignores an empty offer, and one that comes while another is open or waits to open.
    void ShowBoostPopup(const BoostOffer& boostData);

private:
    void OnStart() override;
    void OnGameOver() { popupWindow.TurnOff(); }

    ui::Window& popupWindow;
    std::vector<LevelupBoostItem*> levelupBoostButtons;
};

}  // namespace Orvane::Valdrost
