/*
 * Counts whole seconds down to a wave and swaps the text when they run out. The wave start event
 * loads the time and icons and brings the ribbon in; each frame then feeds the countdown, which
 * stands still during a pause. The spawn event zeroes the time, stops the running routines and
 * brings the ribbon in again with the incoming text.
 */
#include "game/screens/hud/UiWaveTimer.h"

#include "game/kit/Utilities.h"

namespace Orvane::Valdrost {

void UiWaveTimer::OnEnable() {
    subscriptions.Listen(EventID::EVENT_WAVE_START, Bind(*this, &UiWaveTimer::HandleWaveStart));
    subscriptions.Listen(EventID::EVENT_WAVE_SPAWN_START, Bind(*this, &UiWaveTimer::HandleWaveSpawnStarted));
    subscriptions.Listen(EventID::EVENT_GAMEPLAY_PAUSE_TOGGLE, Bind(*this, &UiWaveTimer::OnGamePaused));
}

void UiWaveTimer::HandleWaveStart(EventPayload arg) {
    // The event's number is one above the config's index: 3 selects wave 2 here, and the incoming
    // text adds the 1 back.
    waveIndex = arg.As<int>() - 1;
    InitNextWave(settings.wavesConfig.GetWave(waveIndex));
}

void UiWaveTimer::HandleWaveSpawnStarted() {
    timeLeft = 0;
    // A ribbon exit still waiting from the countdown's start would otherwise set its out trigger
    // during the new entrance.
    StopAllRoutines();
    StartRoutine(DelayedAnimIn());
}

void UiWaveTimer::OnGamePaused(EventPayload arg) {
    // A repeated pause must stop here: it would save the zeroed speed as the one to restore, and
    // the animator would stay frozen afterwards.
    if (std::exchange(isGamePaused, arg.As<bool>()) == arg.As<bool>()) return;
    if (isGamePaused) {
        animationSpeed = std::exchange(settings.animator.speed, 0.0f);
    } else {
        settings.animator.speed = animationSpeed;
    }
}

void UiWaveTimer::InitNextWave(const Wave& wave) {
    timeDelta = 0;
    // The fraction is dropped: 12.8 starts at 12, and 0.8 at 0, which never ticks.
    timeLeft = int(wave.TimeToStart);
    settings.containerMain.SetVisible(true);
    settings.animator.SetTrigger(ANIM_IN_KEY);
    StartRoutine(DelayedWaveOut(settings.authored.nextWaveInDuration));
    UpdateTimerText();
    InitIcons(wave);
}

void UiWaveTimer::InitIcons(const Wave& wave) const {
    std::vector<Sprite> icons;
    for (const EnemySpawnInfo& entry : wave.EnemySpawnInfos) {
        const Sprite& icon = settings.enemyDatabase.GetOffScreenTracker(entry.EnemyType);
        // Enemies that share a sprite take one slot, in order of first appearance.
        if (std::ranges::count(icons, icon) == 0) icons.push_back(icon);
    }
    for (std::size_t i = 0; i < settings.enemyIcons.size(); ++i) {
        ui::Image& slot = *settings.enemyIcons[i];
        slot.Object().Parent()->SetActive(i < icons.size());
        if (i < icons.size()) slot.sprite = icons[i];
    }
}

void UiWaveTimer::UpdateTime(float deltaTime) {
    if (isGamePaused || timeLeft <= 0) return;
    timeDelta += deltaTime;
    if (timeDelta < 1) return;
    timeDelta = 0;
    // From 2 this shows 1; from 1 it reaches 0 and shows the incoming text, after which the guard
    // above ends the count.
    --timeLeft > 0 ? UpdateTimerText() : SetIncomingText();
}

void UiWaveTimer::UpdateTimerText() const {
    const std::string time = Utilities::GetFormattedTimeMinutes(timeLeft);
    settings.waveTimerRibbonText.Format("{} {}", settings.authored.timerPrefix, time);
    settings.waveTimerText.SetText(time);
}

void UiWaveTimer::SetIncomingText() const {
    const int number = waveIndex + 1;
    settings.waveTimerRibbonText.Format(settings.authored.waveIncomingRibbonText, number);
    settings.waveTimerText.Format(settings.authored.waveIncomingText, number, settings.wavesConfig.GetWaveCount());
}

Routine UiWaveTimer::DelayedWaveOut(float delay) const {
    co_await Seconds{delay};
    settings.animator.ResetTrigger(ANIM_OUT_KEY);
    settings.animator.SetTrigger(ANIM_OUT_KEY);
}

Routine UiWaveTimer::DelayedAnimIn() const {
    co_await Seconds{0.1f};
    // The ribbon comes in with what it is to say, and not with the last of the countdown.
    SetIncomingText();
    settings.animator.SetTrigger(ANIM_IN_KEY);
    co_await Utilities::WaitForFrameEnds(2);
    settings.containerRibbon.SetVisible(true);
    co_await DelayedWaveOut(settings.authored.waveOneDuration);
}

}  // namespace Orvane::Valdrost
