#pragma once

#include "platform/ui/Toggle.h"

namespace Orvane::Valdrost {

/// The sound and vibration switches, and in a match the pause and the way home. A switch takes effect at once and
/// is stored when the panel is left. It belongs on an object that stays active while the panel is closed.
class SettingsPanel final : public Component {
public:
    static constexpr std::string_view SFX_SETTING_KEY = "SFXSetting";
    static constexpr std::string_view HAPTICS_SETTING_KEY = "HapticsSetting";

    SettingsPanel(ui::Toggle& inToggleSFX, ui::Toggle& inToggleHaptics)
        : toggleSFX(inToggleSFX), toggleHaptics(inToggleHaptics) {}

    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void ToggleSFX();
    void ToggleHaptics();
    void TogglePause(bool val);
    void HomeButtonclicked();

private:
    void OnStart() override { LoadSettings(); }
    void OnDestroy() override;

    void LoadSettings();
    void SaveSettings() const;
    void UpdateToggleStates();

    ui::Toggle& toggleSFX;
    ui::Toggle& toggleHaptics;
    bool isSFXOn = true;
    bool isHapticsOn = true;
    bool isOpen = false;
};

}  // namespace Orvane::Valdrost
