/*
 * Builds the settings popup with its two switches and returns the gear button that opens it.
 * SettingsPanel does the work: clicks on the switches and the window's turnedOn and turnedOff
 * signals lead to it. SettingsPlace::Match changes the words, adds the way home and ties the pause
 * to the window.
 */
#include "game/scenes/menu/SettingsPopup.h"

#include "game/screens/menu/SettingsPanel.h"
#include "game/screens/theme/Theme.h"

namespace Orvane::Valdrost {

ui::Button& BuildSettings(ui::Rect& gearParent, ui::Placement gearPlace, ui::Rect& popupCanvas, const Content& content,
                          SettingsPlace place) {
    const Theme theme{content};
    const MenuContent::Settings& texts = content.menu.settings;
    const bool inMatch = place == SettingsPlace::Match;

    ui::Rect& holder = popupCanvas.AddChild("Settings");
    const PopupFrame popup =
        theme.Popup(holder, "SettingsPopup", {456, 372}, inMatch ? texts.pausedTitle : texts.title);
    auto& sound =
        theme.SwitchRow(popup.body, "SoundSwitch", ui::TopBand(84, 58, 24), {"sound"}, texts.sound, {"sound_off"});
    auto& vibration =
        theme.SwitchRow(popup.body, "VibrationSwitch", ui::TopBand(84, 154, 24), {"vibration"}, texts.vibration);

    // The panel sits on the holder and not in the window, so it stays outside what is turned on
    // and off.
    auto& panel = holder.Object().Add<SettingsPanel>(sound, vibration);
    sound.clicked.Add(Bind(panel, &SettingsPanel::ToggleSFX));
    vibration.clicked.Add(Bind(panel, &SettingsPanel::ToggleHaptics));
    popup.window.turnedOn.Add(Bind(panel, &SettingsPanel::OpenSettingsPanel));
    popup.window.turnedOff.Add(Bind(panel, &SettingsPanel::CloseSettingsPanel));

    const Action close = Bind(popup.window, &ui::Window::TurnOff);
    theme.CloseButton(popup.body, "SettingsClose", close);
    auto& buttons = popup.body.AddChild<ui::Layout>("Buttons", ui::BottomBand(76, 34), ui::Row(16));
    if (inMatch) {
        // Pausing follows the window and not a button, so closing by the cross and closing by the
        // button below both resume the match.
        popup.window.turnedOn.Add(Bind(panel, [&panel] { panel.TogglePause(true); }));
        popup.window.turnedOff.Add(Bind(panel, [&panel] { panel.TogglePause(false); }));
        theme.TextButton(buttons, "HomeButton", ui::Centred({184, 76}), Tone::Danger, "<sprite=home> " + texts.home,
                         Bind(panel, &SettingsPanel::HomeButtonclicked));
    }
    theme.TextButton(buttons, "SettingsDone", ui::Centred({208, 76}), Tone::Accent, inMatch ? texts.resume : texts.done,
                     close);

    return theme.IconButton(gearParent, "SettingsButton", gearPlace, Tone::Secondary, {"gear"},
                            Bind(popup.window, &ui::Window::TurnOn));
}

}  // namespace Orvane::Valdrost
