/*
 * Shows the skip button when a wave starts and hides it when spawning starts or the button is
 * used. A stored preference decides whether the button comes at once or through the timed
 * introduction.
 */
#include "game/waves/WaveSkipper.h"

#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

void WaveSkipper::OnWake() {
    isIntroduced = Service<Preferences>().GetInt(KEY_WAVE_COUNTDOWN_INTRODUCED) == 1;
    ToggleSkipButton(false);
}

void WaveSkipper::OnEnable() {
    subscriptions.Listen(EventID::EVENT_WAVE_START, Bind(*this, &WaveSkipper::HandleWaveStart));
    subscriptions.Listen(EventID::EVENT_WAVE_SPAWN_START, Bind(*this, &WaveSkipper::HandleWaveSpawnStarted));
}

void WaveSkipper::SkipWaveCountdown() {
    EventController::TriggerEvent(EventID::EVENT_WAVE_COUNTDOWN_SKIPPED);
    ToggleSkipButton(false);
}

void WaveSkipper::ToggleSkipButton(bool isVisible) {
    settings.btn_CountDownSkip.SetActive(isVisible);
    if (!isVisible) settings.introPanel.SetActive(false);
}

void WaveSkipper::HandleWaveStart() {
    // Reads the old flag and sets it in one step, so later waves take the short path.
    if (std::exchange(isIntroduced, true)) return ToggleSkipButton(true);
    // Stored before the delay, so the introduction counts as given even if its routine is cut
    // short.
    Service<Preferences>().SetInt(KEY_WAVE_COUNTDOWN_INTRODUCED, 1);
    StartRoutine(DelayedIntroduction(settings.introDelay));
}

Routine WaveSkipper::DelayedIntroduction(float delay) {
    settings.introText.SetText(settings.fTUEText);
    co_await Seconds{delay};
    settings.introPanel.SetActive(true);
    ToggleSkipButton(true);
    co_await Seconds{settings.introDuration};
    settings.introPanel.SetActive(false);
}

}  // namespace Orvane::Valdrost
