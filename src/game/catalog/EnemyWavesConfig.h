#pragma once

#include "game/catalog/EnemyDatabase.h"
#include "game/kit/SpawnLocations.h"

#include <vector>

namespace Orvane::Valdrost {

/// One entry of a wave: `Count` groups of `SetCount` units that walk side by side.
struct EnemySpawnInfo {
    /// Seconds before its first group.
    float WaveSubsetDelay = 0;
    SpawnLocations SpawnLocation = SpawnLocations::SP01;
    Valdrost::EnemyType EnemyType = EnemyType::SMALL;
    Enemy::EnemyCharacterStats Stats;
    int Count = 1;
    int SetCount = 1;

    int GroupSize() const { return std::max(SetCount, 1); }
};

struct Wave {
    /// Seconds of countdown.
    float TimeToStart = 0;
    /// Only `RandomSpawnPoint` reads it.
    bool IsSpawnLocationRandom = false;
    /// Seconds after each group.
    float SpawnDelay = 0;
    std::vector<EnemySpawnInfo> EnemySpawnInfos;
    /// Paid when the wave is completed.
    std::vector<Enemy::Loot> LootTable;

    int UnitCount() const;
};

/// An arena's waves in order of play; there is at least one.
struct EnemyWavesConfig {
    /// Where a checkpoint that lies past the last wave goes on.
    int LoopWavesFrom = 0;
    std::vector<Wave> waves;

    int GetWaveCount() const { return int(waves.size()); }
    /// The nearest wave, for an index outside the list.
    const Wave& GetWave(int index) const { return waves[std::clamp(index, 0, GetWaveCount() - 1)]; }
};

/// Reads an arena's "waves", "loopWavesFrom" and "scale". Each entry gets its enemy's own stats, multiplied by the
/// "scale" of the arena, of the wave and of the entry.
EnemyWavesConfig ReadWaves(const ContentNode& arena, int gateCount, const EnemyDatabase& enemies);

/// Reads a gate's number as the map shows it, from 1.
SpawnLocations ReadGate(const ContentNode& number, int gateCount);

}  // namespace Orvane::Valdrost
