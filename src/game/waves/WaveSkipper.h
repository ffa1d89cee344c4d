#pragma once

#include "game/kit/EventController.h"

#include <string>

namespace ui {
class Label;
}

namespace Orvane::Valdrost {

/// Offers the skip button during each countdown. The first time ever, the button comes a little later and with a
/// line that explains it.
class WaveSkipper final : public Component {
public:
    static constexpr std::string_view KEY_WAVE_COUNTDOWN_INTRODUCED = "KEY_WAVE_CTDN_INTROD";

    /// The two objects are switched on and off, so neither may be the skipper's own.
    struct Settings {
        SceneObject& btn_CountDownSkip;
        std::string fTUEText;
        ui::Label& introText;
        float introDelay = 1;
        float introDuration = 2;
        SceneObject& introPanel;
    };

    explicit WaveSkipper(Settings inSettings) : settings(std::move(inSettings)) {}

    /// What the button does.
    void SkipWaveCountdown();
    /// Hiding the button hides the introduction too.
    void ToggleSkipButton(bool isVisible);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    void HandleWaveStart();
    void HandleWaveSpawnStarted() { ToggleSkipButton(false); }
    Routine DelayedIntroduction(float delay);

    Settings settings;
    bool isIntroduced = false;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
