/*
 * Takes a match through its waves. `SpawnNextWave` starts a routine that advances the index, waits
 * out the countdown and spawns the groups, while deaths arrive as events and lower
 * `currentWaveEnemyCount`. When that reaches zero the wave is completed, and either the next
 * routine starts or the match is won. A pause holds up the countdown and the spawn delays by way
 * of `_isGamePaused`.
 */
#include "game/waves/EnemySpawner.h"

#include "game/kit/GameplayPause.h"
#include "game/kit/ObjectPooler.h"
#include "game/kit/Utilities.h"
#include "game/progression/FTUEController.h"
#include "game/save/GameDataManager.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "game/waves/RandomSpawnPoint.h"
#include "game/waves/WaveCompleteEventData.h"
#include "platform/core/Log.h"

namespace Orvane::Valdrost {

using enum EventID;

void EnemySpawner::OnWake() {
    if (instance) {
        SetEnabled(false);
        Object().Destroy();
        Log::Error("Nuked a random instance of enemy spawner");
        return;
    }
    instance = this;
}

void EnemySpawner::OnEnable() {
    // Read once here, since the event reports only later changes.
    _isGamePaused = GameplayPause::IsPaused();
    subscriptions.Listen(EVENT_GAMEPLAY_PAUSE_TOGGLE, Bind(*this, &EnemySpawner::OnGamePause));
    subscriptions.Listen(EVENT_ENEMY_DIED, Bind(*this, &EnemySpawner::OnEnemyDead));
    subscriptions.Listen(EVENT_WAVE_COUNTDOWN_SKIPPED, Bind(*this, &EnemySpawner::HandleWaveCountdownSkip));
    subscriptions.Listen(EVENT_GAME_OVER, Bind(*this, &EnemySpawner::OnGameOver));
}

void EnemySpawner::OnStart() {
    // -1 makes wave 0 the first to run. With 10 waves, a saved 12 becomes 9, the last index.
    _currentWaveIndex = std::clamp(PlayerRecord().LastWaveData.LastWaveIndex, -1, WavesConfig().GetWaveCount() - 1);

    FTUEController* tutorial = FTUEController::Instance();
    if (tutorial && tutorial->pIsFTUEPending() && !tutorial->IsFTUEStageComplete(FTUEData::kFirstMatchStage)) {
        // The tutorial starts the first wave by calling this; the later ones follow by themselves.
        tutorial->startWaves = Bind(*this, &EnemySpawner::SpawnNextWave);
    } else {
        SpawnNextWave();
    }
}

Routine EnemySpawner::UpdateAndSpawnNextWave() {
    constexpr float kFirstWaveDelay = 0.15f;
    // A checkpoint at the last wave leaves none to come, so play goes on from `LoopWavesFrom`.
    _currentWaveIndex = AreAllWavesComplete() ? WavesConfig().LoopWavesFrom : _currentWaveIndex + 1;
    if (_currentWaveIndex == 0) co_await Seconds{kFirstWaveDelay};

    EventController::TriggerEvent(EVENT_WAVE_START, _currentWaveIndex + 1);
    const Wave& wave = WavesConfig().GetWave(_currentWaveIndex);
    // Forgets a skip asked for earlier, which would otherwise cut this countdown short.
    _skipWaveCountdown = false;
    co_await CountDownWaveStart(wave.TimeToStart);

    // Holds the whole wave before its first unit appears, so that killing the early groups can't
    // complete it while others are still to come.
    currentWaveEnemyCount = wave.UnitCount();
    EventController::TriggerEvent(EVENT_WAVE_SPAWN_START);
    for (const EnemySpawnInfo& entry : wave.EnemySpawnInfos) co_await SpawnGroups(entry, wave.SpawnDelay);
}

Routine EnemySpawner::CountDownWaveStart(float delay) {
    for (float elapsed = 0; elapsed <= delay;) {
        if (!_isGamePaused) elapsed += DeltaTime();
        // Works in a pause too: at 4 of 10 seconds a skip makes at least 14, which ends the loop
        // after the coming frame.
        if (_skipWaveCountdown) elapsed += delay;
        co_await NextFrame{};
    }
}

Routine EnemySpawner::SpawnGroups(const EnemySpawnInfo& entry, float spawnDelay) {
    CheckForUnlock(entry.EnemyType);
    const SpawnLocationData& gate = settings.spawnLocationData.at(std::size_t(entry.SpawnLocation));
    EventController::TriggerEvent(EVENT_SPAWN_LOCATION, entry.SpawnLocation);
    co_await Utilities::WaitForUnpaused(entry.WaveSubsetDelay, _isGamePaused);

    for (int group = 0; group < entry.Count; ++group) {
        const Vec3 position = ScatterAround(gate.position, settings.cornerRadius);
        for (int lane = 0; lane < entry.GroupSize(); ++lane) {
            // Centres the lanes on the group's position: three give -1, 0 and 1, two give -0.5 and
            // 0.5, so the outer units get offsets of 2.25 or 1.125 to either side.
            const float fromMiddle = float(lane) - float(entry.GroupSize() - 1) / 2;
            SpawnNewEnemy(entry, position, gate.rotation, fromMiddle * GameConstants::K_UNIT_OFFSET);
        }
        co_await Utilities::WaitForUnpaused(spawnDelay, _isGamePaused);
    }
}

void EnemySpawner::SpawnNewEnemy(const EnemySpawnInfo& entry, Vec3 position, Quat rotation, float laneOffset) {
    auto* enemy = Helper::ObjectPooling::ObjectPooler::Instance()->Spawn<Enemy::BaseEnemyController>(
        NameOf(entry.EnemyType), position, rotation);
    // The wave must not wait for a unit that its pool has refused.
    if (!enemy) return CountUnitOut();

    enemy->DestinationOffseter = laneOffset;
    enemy->OnInstantiate(entry.Stats);
    // Listed before the spawn is announced, since `OnEnemyDead` counts only units found here.
    _currentWaveEnemies.emplace_back(enemy);
    enemy->AssignLocation(entry.SpawnLocation);
    EventController::TriggerEvent(EVENT_ENEMY_SPAWNED, *enemy);
}

void EnemySpawner::CheckForUnlock(EnemyType enemyType) {
    std::vector<EnemyType>& met = PlayerRecord().UnlockedEnemies;
    if (std::ranges::count(met, enemyType) > 0) return;
    EventController::TriggerEvent(NEW_ENEMY_UNLOCKED, enemyType);
    met.push_back(enemyType);
    GameDataManager::GetInstance().SaveData();
}

void EnemySpawner::OnEnemyDead(EventPayload arg) {
    const Enemy::BaseEnemyController& enemy = arg.As<Enemy::EnemyDeathData>().EnemyController;
    // A unit counts only while listed, so a second report of its death can't lower the count
    // again.
    if (std::erase(_currentWaveEnemies, &enemy) > 0) return CountUnitOut();
    Log::Error("Enemy {} was not found in the current wave enemies list.", enemy.Object().name);
}

void EnemySpawner::CountUnitOut() {
    // Shots in flight can kill the last enemy after the king has fallen.
    if (--currentWaveEnemyCount == 0 && !isMatchOver) OnWaveCompleted();
}

void EnemySpawner::OnWaveCompleted() {
    // Sent before `SpawnNextWave`, whose routine moves `_currentWaveIndex` on.
    EventController::TriggerEvent(EVENT_WAVE_COMPLETED,
                                  WaveCompleteEventData{_currentWaveIndex, WavesConfig().GetWave(_currentWaveIndex)});
    if (AreAllWavesComplete()) {
        Log::Info("All waves completed!");
        EventController::TriggerEvent(EVENT_ALL_WAVES_COMPLETED);
        EventController::TriggerEvent(EVENT_GAME_OVER, true);
    } else {
        Log::Info("Wave {} completed!", _currentWaveIndex + 1);
        SpawnNextWave();
    }
}

}  // namespace Orvane::Valdrost
