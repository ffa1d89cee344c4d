/*
 * Reads an arena's waves and gives each spawn entry its own finished copy of its enemy's stats.
 * Scale factors travel down by value from arena to wave to entry, multiplying at each level, and
 * are applied to the catalogue's numbers only at the entry. The enemy database must therefore be
 * complete before any wave is read, and it is never changed here.
 */
#include "game/catalog/EnemyWavesConfig.h"

#include "game/catalog/CheckedValues.h"

#include <cmath>

namespace Orvane::Valdrost {
namespace {

constexpr int kLargestGroup = 4;
constexpr int kMostGroups = 10000;

/// Factors on an enemy's own stats.
struct Scale {
    // All factors start at 1, so a level without a "scale" changes nothing.
    float health = 1, damage = 1, speed = 1, coins = 1;

    /// Times the node's "scale", if it has one.
    Scale With(const ContentNode& node) const {
        // Returns a new scale and leaves this one alone, so one wave's factors cannot leak into
        // the next. With health 2 on the arena, 1.5 on the wave and 0.5 on the entry, an enemy of
        // 100 health gets 150.
        const auto scale = node.Find("scale");
        if (!scale) return *this;
        const auto factor = [&](std::string_view key) {
            const float value = scale->Get(key, 1.0f);
            scale->Check(value > 0, "needs factors above 0");
            return value;
        };
        return {health * factor("health"), damage * factor("damage"), speed * factor("speed"), coins * factor("coins")};
    }

    // Takes the stats by value, so the catalogue's record keeps its numbers. Range, cooldown and
    // shot speed are not scaled.
    Enemy::EnemyCharacterStats Apply(Enemy::EnemyCharacterStats stats) const {
        stats.MaxHealth *= health;
        stats.ShieldHealth *= health;
        stats.AttackDamage *= damage;
        stats.MovementSpeed *= speed;
        for (Enemy::Loot& loot : stats.LootTable) {
            // Coins stay whole, with halves rounded away from zero: 5 coins at 1.5 become 8, and 1
            // coin at 0.4 becomes 0. Other loot keeps its count.
            if (loot.Type == Enemy::LootType::COIN) loot.DropCount = int(std::lround(float(loot.DropCount) * coins));
        }
        return stats;
    }
};

// The scale that arrives already holds the arena's and the wave's factors; the entry's own are
// multiplied in here.
EnemySpawnInfo ReadEntry(const ContentNode& node, Scale scale, int gateCount, const EnemyDatabase& enemies) {
    const ContentNode enemy = node["enemy"];
    const auto type = enemy.As<EnemyType>();
    enemy.Check(enemies.enemyDictionary.contains(type), "is not in the catalogue of enemies, so it has no pool");

    const auto gate = node.Find("gate");
    EnemySpawnInfo entry{.WaveSubsetDelay = GetBetween(node, "delay", 0.0f, 0.0f, kLongestWait),
                         .SpawnLocation = gate ? ReadGate(*gate, gateCount) : SpawnLocations::SP01,
                         .EnemyType = type,
                         .Stats = scale.With(node).Apply(enemies.GetEnemyDataByType(type).Stats),
                         .Count = node.Get("groups", 1),
                         .SetCount = node.Get("abreast", 1)};
    // Together the two limits keep one entry to 40000 units at most.
    node.Check(entry.Count >= 1 && entry.Count <= kMostGroups, "needs from 1 to 10000 groups");
    node.Check(entry.SetCount >= 1 && entry.SetCount <= kLargestGroup, "needs from 1 to 4 units abreast");
    return entry;
}

Wave ReadWave(const ContentNode& node, Scale scale, int gateCount, const EnemyDatabase& enemies) {
    const auto readEntry = [&](const ContentNode& entry) {
        return ReadEntry(entry, scale.With(node), gateCount, enemies);
    };
    Wave wave{.TimeToStart = ReadBetween(node["countdown"], 0.0f, kLongestWait),
              .SpawnDelay = ReadBetween(node["spacing"], 0.0f, kLongestSpell),
              .EnemySpawnInfos = node["spawns"].List(readEntry)};
    // The list is read first and checked after, and the failure is reported on "spawns" itself.
    node["spawns"].Check(!wave.EnemySpawnInfos.empty(), "is empty, so the wave would never end");
    if (const auto loot = node.Find("loot")) wave.LootTable = Enemy::ReadLootTable(*loot);
    return wave;
}

}  // namespace

// Counts through GroupSize, so an entry built in code with a SetCount of 0 still counts one unit
// per group: 3 groups give 3 units.
int Wave::UnitCount() const {
    int count = 0;
    for (const EnemySpawnInfo& entry : EnemySpawnInfos) count += entry.Count * entry.GroupSize();
    return count;
}

SpawnLocations ReadGate(const ContentNode& number, int gateCount) {
    const int gate = number.As<int>();
    number.Check(gate >= 1 && gate <= gateCount, "is no gate of this map");
    // The map counts gates from 1 and the enum from 0, so gate 1 becomes SP01. The check above
    // must come first, as the cast itself accepts any number.
    return static_cast<SpawnLocations>(gate - 1);
}

EnemyWavesConfig ReadWaves(const ContentNode& arena, int gateCount, const EnemyDatabase& enemies) {
    const Scale scale = Scale{}.With(arena);
    const auto readWave = [&](const ContentNode& wave) { return ReadWave(wave, scale, gateCount, enemies); };
    EnemyWavesConfig config{.LoopWavesFrom = arena.Get("loopWavesFrom", 0), .waves = arena["waves"].List(readWave)};
    arena["waves"].Check(!config.waves.empty(), "is empty");
    // Relies on the list not being empty, which was checked just before. The index counts from 0,
    // so with 10 waves 9 is the last one allowed, and the default of 0 fits every arena.
    if (config.LoopWavesFrom < 0 || config.LoopWavesFrom >= config.GetWaveCount()) {
        arena["loopWavesFrom"].Fail("is not the index of a wave");
    }
    return config;
}

}  // namespace Orvane::Valdrost
