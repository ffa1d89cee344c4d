/*
 * Drives the wave bar, the wave announcement and the marks at the gates from two events. A wave
 * start updates the progress at once and shows the announcement after a delay; a spawn location
 * lights its gate's mark for a set time. The timed parts are routines that switch off what they
 * switched on.
 */
#include "game/screens/hud/EnemyIndicator.h"

#include "game/kit/AudioHandler.h"

namespace Orvane::Valdrost {

void EnemyIndicator::ToggleSpecificIndicator(SpawnLocations location, bool isOn) const {
    if (SceneObject* indicator = FindIndicator(location)) indicator->SetActive(isOn);
}

void EnemyIndicator::ToggleAllIndicators(bool isOn) const {
    for (const SpawnIndicator& gate : settings.spawnIndicators) gate.Indicator.SetActive(isOn);
}

void EnemyIndicator::OnWake() {
    ToggleAllIndicators(false);
    ToggleWaveProgressContainer(true);
    EventController::StartListening(EventID::EVENT_SPAWN_LOCATION, Bind(*this, &EnemyIndicator::OnEnemySpawned));
    EventController::StartListening(EventID::EVENT_WAVE_START, Bind(*this, &EnemyIndicator::OnWaveSpawned));
    // The bar reads as wave 1 until the first wave event arrives.
    ShowProgress(1);
}

void EnemyIndicator::OnEnemySpawned(EventPayload arg) {
    const SceneObject* indicator = FindIndicator(arg.As<SpawnLocations>());
    // A mark that is already lit starts no second routine, so each lighting has one timer to end
    // it. Later spawns at that gate do not prolong it.
    if (indicator && !indicator->IsActiveSelf()) StartRoutine(TurnonIndicator(arg.As<SpawnLocations>()));
}

SceneObject* EnemyIndicator::FindIndicator(SpawnLocations location) const {
    const auto gate = std::ranges::find(settings.spawnIndicators, location, &SpawnIndicator::SpawnPoint);
    return gate == settings.spawnIndicators.end() ? nullptr : &gate->Indicator;
}

void EnemyIndicator::ShowProgress(int wave) const {
    const int count = settings.enemyWavesConfig.GetWaveCount();
    settings.WaveProgressText.Format("{}{}/{}", settings.authored.WaveTextPrefix, wave, count);
    // Counts the waves before this one: wave 1 of 10 shows 0 and wave 10 shows 0.9.
    settings.progressBar.SetValue(float(wave - 1) / float(count));
}

Routine EnemyIndicator::TurnonIndicator(SpawnLocations location) const {
    ToggleSpecificIndicator(location, true);
    co_await Seconds{settings.authored.IndicatorDuration};
    ToggleSpecificIndicator(location, false);
}

Routine EnemyIndicator::WaveAlertRoutine(int wave) const {
    ShowProgress(wave);
    co_await Seconds{settings.authored.waveIndicatorDelayStart};
    ToggleWaveIndicator(true);
    AudioHandler::PlayWaveIncomingAudio();
    settings.waveText.Format("Wave <size=50>{0}</size> Incoming !!", wave);
    co_await Seconds{settings.authored.waveIndicatorDelay};
    ToggleWaveIndicator(false);
}

}  // namespace Orvane::Valdrost
