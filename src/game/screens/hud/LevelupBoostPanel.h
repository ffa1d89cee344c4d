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

    /// Ignores an empty offer. One that comes while another is on show, as that is answered, follows it once it
    /// has gone, and the match stays paused in between. One that comes while another waits takes its place.
    void ShowBoostPopup(const BoostOffer& boostData);

private:
    void OnStart() override;
    void OnGameOver();
    void Fill(const BoostOffer& boostData);
    void OnWindowOff();
    void OnWindowOn();
    Routine OpenWhenClosed();
    void HoldMatch(bool hold);

    ui::Window& popupWindow;
    std::vector<LevelupBoostItem*> levelupBoostButtons;
    /// The offer to show once the window has closed.
    BoostOffer nextOffer;
    RoutineId opening{};
    bool isHoldingMatch = false;
};

}  // namespace Orvane::Valdrost
