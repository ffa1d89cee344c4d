#pragma once

#include "game/screens/menu/UiRunePopup.h"

namespace Orvane::Valdrost {

/// One rune slot of the selected tower. A tap on the rune in it offers to take that out.
class UiRuneSlot final : public Component {
public:
    struct Settings {
        const RuneUiMapSO& runeUiMapSO;
        ui::Image& runeIcon;
        ui::Rect& emptyMark;
        UiRunePopup& runePopup;
    };

    explicit UiRuneSlot(const Settings& inSettings) : settings(inSettings) {}

    /// Called after the rune has been taken out.
    void RegisterRunUnEquip(Action callback) { onRuneRemoved.Add(std::move(callback)); }
    void UnRegisterRunUnEquip(const Action& callback) { onRuneRemoved.Remove(callback); }

    bool pIsOccupied() const { return currentPlayerRuneData.rune.has_value(); }
    /// These two change only what the slot shows. An occupied slot keeps its rune.
    void EquipRune(const PlayerRune& rune);
    void UnEquipRune();

    void OnClickRemoveRune();

private:
    void HandlePopupUnEquip();
    void ShowOccupation();

    Settings settings;
    Signal<> onRuneRemoved;
    PlayerRune currentPlayerRuneData;
};

}  // namespace Orvane::Valdrost
