#include "game/screens/hud/LevelupBoostPanel.h"

#include "game/kit/EventController.h"
#include "game/screens/hud/PauseWhileOpen.h"

namespace Orvane::Valdrost {

LevelupBoostPanel::LevelupBoostPanel(ui::Window& inPopupWindow, std::vector<LevelupBoostItem*> cards)
    : popupWindow(inPopupWindow), levelupBoostButtons(std::move(cards)) {
    popupWindow.OpensBySelf();
    PauseWhileOpen(popupWindow);
}

void LevelupBoostPanel::ShowBoostPopup(const BoostOffer& boostData) {
    if (popupWindow.IsOn() || popupWindow.IsWaiting() || boostData.empty()) return;
    for (std::size_t i = 0; i < levelupBoostButtons.size(); ++i) {
        LevelupBoostItem& card = *levelupBoostButtons[i];
        card.Object().SetActive(i < boostData.size());
        if (i < boostData.size()) card.SetButtonData(boostData[i].timesTaken, *boostData[i].boost);
    }
    popupWindow.TurnOn();
}

void LevelupBoostPanel::OnStart() {
    EventController::StartListening(EventID::EVENT_GAME_OVER, Bind(*this, &LevelupBoostPanel::OnGameOver));
}

}  // namespace Orvane::Valdrost
