#include "game/screens/hud/LevelupBoostPanel.h"

#include "game/kit/EventController.h"
#include "game/kit/GameplayPause.h"
#include "game/screens/hud/PauseWhileOpen.h"

namespace Orvane::Valdrost {

LevelupBoostPanel::LevelupBoostPanel(ui::Window& inPopupWindow, std::vector<LevelupBoostItem*> cards)
    : popupWindow(inPopupWindow), levelupBoostButtons(std::move(cards)) {
    popupWindow.OpensBySelf();
    PauseWhileOpen(popupWindow);
    popupWindow.turnedOff.Add(Bind(*this, &LevelupBoostPanel::OnWindowOff));
    popupWindow.turnedOn.Add(Bind(*this, &LevelupBoostPanel::OnWindowOn));
}

void LevelupBoostPanel::ShowBoostPopup(const BoostOffer& boostData) {
    if (boostData.empty()) return;
    if (popupWindow.IsOn()) {
        nextOffer = boostData;
        // The offer covers the field, so no finger can be dragging a tower there that this would cut short.
        HoldMatch(true);
        return;
    }
    Fill(boostData);
    popupWindow.TurnOn();
}

void LevelupBoostPanel::Fill(const BoostOffer& boostData) {
    for (std::size_t i = 0; i < levelupBoostButtons.size(); ++i) {
        LevelupBoostItem& card = *levelupBoostButtons[i];
        card.Object().SetActive(i < boostData.size());
        if (i < boostData.size()) card.SetButtonData(boostData[i].timesTaken, *boostData[i].boost);
    }
}

void LevelupBoostPanel::OnWindowOff() {
    if (!nextOffer.empty()) opening = StartRoutine(OpenWhenClosed());
}

Routine LevelupBoostPanel::OpenWhenClosed() {
    // Closed and opened again, so that the player sees that this is another offer.
    while (!popupWindow.IsClosed()) co_await NextFrame{};
    Fill(std::exchange(nextOffer, {}));
    popupWindow.TurnOn();
    // One that waits for a finger lets the match go on, as any offer does.
    if (popupWindow.IsWaiting()) HoldMatch(false);
}

void LevelupBoostPanel::OnWindowOn() { HoldMatch(false); }

void LevelupBoostPanel::HoldMatch(bool hold) {
    if (std::exchange(isHoldingMatch, hold) != hold) GameplayPause::Set(*this, hold);
}

void LevelupBoostPanel::OnStart() {
    EventController::StartListening(EventID::EVENT_GAME_OVER, Bind(*this, &LevelupBoostPanel::OnGameOver));
}

void LevelupBoostPanel::OnGameOver() {
    StopRoutine(opening);
    nextOffer.clear();
    popupWindow.TurnOff();
    HoldMatch(false);
}

}  // namespace Orvane::Valdrost
