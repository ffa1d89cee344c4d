#pragma once

#include "game/kit/EventController.h"
#include "game/units/enemies/BaseEnemyController.h"
#include "playtest/Session.h"

#include <array>
#include <map>

namespace Playtest {

/// What a player has learnt of a kind of enemy by watching it.
struct KindNotes {
    bool flies = false;
    bool shoots = false;
    bool hasShield = false;
    /// The speeds that it has been seen to go at, the latest of them.
    std::array<float, 64> speeds{};
    std::size_t speedCount = 0;
    /// The farthest from its target that it has been seen to strike.
    float reach = 0;
    /// The health that it seemed to have in the last wave that brought it, and the number of that wave.
    float health = 0;
    int healthWave = 0;

    /// Its usual pace; 0 until it has been seen to walk.
    float Speed() const;
};

/// Units of one kind that came out of one gate in one wave, as they were seen to come.
struct SeenEntry {
    EnemyType type = EnemyType::SMALL;
    SpawnLocations gate = SpawnLocations::SP01;
    int units = 0;
    /// Units that came at the same moment count once.
    int groups = 0;
    double first = 0, last = 0;
    /// The health that the fallen seemed to have, summed, and how many were gauged.
    float healthSum = 0;
    int gauged = 0;
};

struct SeenWave {
    /// What the wave timer showed before the wave came.
    std::vector<EnemyType> shownKinds;
    std::vector<SeenEntry> entries;
    /// It was watched from its start to its end.
    bool isWhole = false;
};

/// A wave as the player expects it: entries whose numbers are its own guesses, and the seconds between groups.
struct ExpectedWave {
    std::vector<EnemySpawnInfo> entries;
    float spawnDelay = 0;
};

/// Everything that the good player remembers from the screen, over all its matches: how each kind of enemy moves,
/// shoots and stands up to hits, what the wave timer showed, and which units came in each wave of each arena.
/// It learns only from what is drawn: the units on the field, their health bars, the numbers that float up from
/// their hits, and the timer's portraits.
class Memory : public Tracked {
public:
    explicit Memory(const Content& inContent) : content(inContent) {}

    /// At the start of each match.
    void BeginMatch();
    /// At each look at the screen during a match.
    void Look();

    /// What it expects of that wave of the arena being played.
    ExpectedWave Expect(int wave) const;
    /// What it knows of the kind, and the health that it expects of one in that wave.
    Enemy::EnemyCharacterStats StatsOf(EnemyType type, int wave) const;
    KindNotes NotesOn(EnemyType type) const;

private:
    struct Sighting {
        std::uint32_t life = 0;
        int wave = 0;
        Vec3 position{0};
        double seenAt = 0;
        /// The damage that the numbers over it added up to, and the health that this made it seem to have.
        float damage = 0;
        float health = 0;
    };

    void OnEnemySpawned(EventPayload arg);
    void OnEnemyDied(EventPayload arg);
    void OnNumber(int channel, Vec3 point, float value);
    void ReadWaveTimer();
    void Watch(const Enemy::BaseEnemyController& enemy);
    Sighting& SightingOf(const Enemy::BaseEnemyController& enemy);
    SeenWave& Recording(int wave);
    /// Remembers the wave as this match saw it.
    void Keep(int wave);
    SpawnLocations NearestGate(Vec3 position) const;
    /// The latest wave before `wave` that it has seen whole in this arena, or null.
    const SeenWave* LatestBefore(int wave, int& index) const;
    const std::vector<SeenWave>* ArenaMemory() const;

    const Content& content;
    Subscriptions subscriptions;
    std::map<EnemyType, KindNotes> kinds;
    /// By arena number, then by wave: the last attempt that saw each wave whole.
    std::map<int, std::vector<SeenWave>> arenas;
    /// Of this match, by wave.
    std::vector<SeenWave> recording;
    int lastWave = -1;
    int recordedArena = 0;
    std::map<const Enemy::BaseEnemyController*, Sighting> sightings;
};

}  // namespace Playtest
