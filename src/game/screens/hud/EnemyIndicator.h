#pragma once

#include "game/catalog/EnemyWavesConfig.h"
#include "game/catalog/HudData.h"
#include "game/kit/EventController.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

struct SpawnIndicator {
    SceneObject& Indicator;
    SpawnLocations SpawnPoint;
};

/// Shows how far the waves have come, announces each one, and marks a gate for a moment when enemies start from it.
class EnemyIndicator final : public Component {
public:
    struct Settings {
        const HudData::WaveAlert& authored;
        const EnemyWavesConfig& enemyWavesConfig;
        std::vector<SpawnIndicator> spawnIndicators;
        /// The announcement.
        ui::Window& waveIndicator;
        ui::Label& waveText;
        ui::ProgressBar& progressBar;
        /// Inside the bar.
        ui::Label& WaveProgressText;
    };

    explicit EnemyIndicator(Settings inSettings) : settings(std::move(inSettings)) {}

    void ToggleSpecificIndicator(SpawnLocations location, bool isOn) const;
    void ToggleAllIndicators(bool isOn) const;
    void ToggleWaveIndicator(bool isOn) const { settings.waveIndicator.SetOn(isOn); }
    void ToggleWaveProgressContainer(bool isOn) const { settings.progressBar.SetVisible(isOn); }

private:
    // It listens from its waking on: after a checkpoint, the first wave is announced from a start call.
    void OnWake() override;
    void OnEnemySpawned(EventPayload arg);
    void OnWaveSpawned(EventPayload arg) { StartRoutine(WaveAlertRoutine(arg.As<int>())); }
    /// Null for a gate without a mark.
    SceneObject* FindIndicator(SpawnLocations location) const;
    void ShowProgress(int wave) const;
    Routine TurnonIndicator(SpawnLocations location) const;
    Routine WaveAlertRoutine(int wave) const;

    Settings settings;
};

}  // namespace Orvane::Valdrost
