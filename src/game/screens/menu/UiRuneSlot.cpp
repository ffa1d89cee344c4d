/*
 * Keeps a copy of the rune that one slot shows, and takes it out through the popup after a tap.
 */
#include "game/screens/menu/UiRuneSlot.h"

#include "game/progression/RuneTracker.h"

namespace Orvane::Valdrost {

void UiRuneSlot::EquipRune(const PlayerRune& rune) {
    if (pIsOccupied()) return;
    currentPlayerRuneData = rune;
    settings.runeIcon.sprite = settings.runeUiMapSO.GetRuneUiMapData(rune.rune->runeType, rune.rune->rarity).runeIcon;
    ShowOccupation();
}

void UiRuneSlot::UnEquipRune() {
    currentPlayerRuneData = {};
    ShowOccupation();
}

void UiRuneSlot::ShowOccupation() {
    settings.runeIcon.SetVisible(pIsOccupied());
    settings.emptyMark.SetVisible(!pIsOccupied());
}

void UiRuneSlot::OnClickRemoveRune() {
    if (!pIsOccupied()) return;
    settings.runePopup.ShowRunePopup(currentPlayerRuneData, Bind(*this, &UiRuneSlot::HandlePopupUnEquip), false);
}

void UiRuneSlot::HandlePopupUnEquip() {
    // The tracker needs the rune before UnEquipRune clears it, and listeners redraw from the
    // tracker, so it is updated before they are told.
    RuneTracker::Instance()->UnEquipRune(currentPlayerRuneData);
    UnEquipRune();
    onRuneRemoved.Raise();
    settings.runePopup.HideRunePopup();
}

}  // namespace Orvane::Valdrost
