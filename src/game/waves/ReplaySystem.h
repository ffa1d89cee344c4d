#pragma once

#include "game/kit/EventController.h"
#include "game/save/UserDataBlob.h"
#include "game/waves/ReplayButtonView.h"

class TowerPlacement;

namespace Orvane::Valdrost {

/// Writes the checkpoint shortly after each completed wave, and clears it after the last. A restart reloads the game
/// scene, whose parts then take up whatever checkpoint the record holds.
class ReplaySystem final : public Component {
public:
    struct Settings {
        const TowerPlacement& towerPlacement;
        Handle<ReplayButtonView> btn_RestartWaveInGame;
        /// From the start of a wave's spawning.
        float delayRestartWaveButtonShow = 1.5f;
    };

    explicit ReplaySystem(const Settings& inSettings) : settings(inSettings) {}

    std::vector<Orva::SaveSystem::TowerTileData> GetCurrentTowers() const;

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    void HandleWaveCompleted(EventPayload arg);
    void HandleAllWavesCompleted() { ResetCheckpoint(); }
    void HandleRestartRequest(EventPayload arg);
    void HandleWaveSpawnStarted() { StartRoutine(DelayedShowRestartWaveButton(settings.delayRestartWaveButtonShow)); }

    Routine DelayedWriteCheckpoint(int waveIndex);
    Routine DelayedShowRestartWaveButton(float delay);
    void ResetCheckpoint();
    static void RestartLevel();

    Settings settings;
    RoutineId pendingWrite{};
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
