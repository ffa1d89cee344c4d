#pragma once

#include "game/catalog/EnemyWavesConfig.h"
#include "game/kit/EventController.h"

namespace Orvane::Valdrost {

namespace Enemy {
class BaseEnemyController;
}

struct GameConstants {
    /// Between the lanes of one group.
    static constexpr float K_UNIT_OFFSET = 2.25f;
};

/// Where a spawn point's units appear, and which way they face.
struct SpawnLocationData {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

/// Runs the match's waves one after another: a countdown, then the groups, then the fight until every unit is dead.
/// The last wave wins the match, unless the king has fallen first.
class EnemySpawner final : public Component {
public:
    struct Settings {
        const EnemyWavesConfig& wavesConfig;
        /// By `SpawnLocations` value.
        std::vector<SpawnLocationData> spawnLocationData;
        /// How far from its spawn point a group may appear.
        float cornerRadius = 0;
    };

    explicit EnemySpawner(Settings inSettings) : settings(std::move(inSettings)) {}

    static EnemySpawner* Instance() { return instance.Get(); }

    /// No spawn point that must reach the king would be cut off by the held tower. The path manager writes it.
    bool AllPathClear = true;

    const EnemyWavesConfig& WavesConfig() const { return settings.wavesConfig; }
    /// Before the first countdown, the checkpoint's wave or -1.
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    int GetWavesLeftCount() const { return WavesConfig().GetWaveCount() - 1 - _currentWaveIndex; }
    /// No wave comes after the current one.
    bool AreAllWavesComplete() const { return GetWavesLeftCount() <= 0; }

    /// Begins the next wave's countdown. The spawner does so itself, except while the tutorial holds the first back.
    void SpawnNextWave() { StartRoutine(UpdateAndSpawnNextWave()); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { subscriptions.Clear(); }

    Routine UpdateAndSpawnNextWave();
    Routine CountDownWaveStart(float delay);
    Routine SpawnGroups(const EnemySpawnInfo& entry, float spawnDelay);
    void SpawnNewEnemy(const EnemySpawnInfo& entry, Vec3 position, Quat rotation, float laneOffset);
    static void CheckForUnlock(EnemyType enemyType);

    void OnGamePause(EventPayload arg) { _isGamePaused = arg.As<bool>(); }
    void HandleWaveCountdownSkip() { _skipWaveCountdown = true; }
    void OnGameOver() { isMatchOver = true; }
    void OnEnemyDead(EventPayload arg);
    void CountUnitOut();
    void OnWaveCompleted();

    static inline Handle<EnemySpawner> instance;

    Settings settings;
    int _currentWaveIndex = -1;
    /// Those that are alive.
    std::vector<Handle<Enemy::BaseEnemyController>> _currentWaveEnemies;
    /// Still to die, whether they have been spawned or not.
    int currentWaveEnemyCount = 0;
    bool _isGamePaused = false;
    bool _skipWaveCountdown = false;
    bool isMatchOver = false;
    Subscriptions subscriptions;
};

}  // namespace Orvane::Valdrost
