/*
 * Estimates what endangers the field and how much a tower would do about it. `SizeUpThreats` joins
 * the enemies that are attacking now with the entries that `Memory` expects of the coming waves,
 * and gives each a weight. `TollOn` sets one tower's numbers against one such threat, with
 * `TargetsOf` for the units hit and `DelayOf` for the slowing. `Threat::CrowdIn` supplies the
 * crowd sizes that these estimates start from.
 */
#include "playtest/Threat.h"

#include "game/units/enemies/BaseEnemyController.h"
#include "game/units/enemies/EnemyManager.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

// The current wave is one of them, so with `kForesight` the four weigh 1, 0.4, 0.16 and 0.064.
constexpr int kWavesAhead = 4;
/// Each wave weighs this much of the one before it.
constexpr float kForesight = 0.4f;
/// A unit that has stopped to fight weighs this many of its blows.
constexpr float kBlowsOfASiege = 4;
/// Soldiers spend much of their time running, shells sometimes miss, and a crowd is seldom in one line.
constexpr float kTroopShare = 0.55f, kShellShare = 0.8f, kLineShare = 0.4f;
/// A slowed crowd bunches up, so towers gain less from the time than it seems.
constexpr float kTrapDelay = 1.3f, kSlowShare = 0.55f;

/// How many units one beat hits.
float TargetsOf(const Threat& threat, const TowerDesign& design, const TowerStat& stat, int level,
                const ShotDesign* shot) {
    const auto upTo = [&](float length) { return std::min(threat.CrowdIn(length), float(stat.count)); };
    // The first unit counts in full and each further one for `kLineShare`: a crowd of 6 gives 1 +
    // 0.4 * 5 = 3.
    const auto inLine = [](float crowd) { return std::lerp(1.0f, crowd, kLineShare); };
    switch (design.towerClass) {
        // `shot` is followed unchecked here and for projectiles, so designs of these two classes
        // must name a shot.
        case TowerClass::Artillary: return threat.CrowdIn(shot->blastRadius) * kShellShare;
        case TowerClass::Ballista: return inLine(upTo(stat.radius));
        case TowerClass::Chain: return upTo(design.lightningRange);
        case TowerClass::DotAoE: return design.isSingleTarget ? 1 : threat.CrowdIn(design.width);
        case TowerClass::Trap: return threat.CrowdIn(stat.radius * 2);
        case TowerClass::Troop:
            // Each soldier reaches only the root of the crowd around it. With `minTroops` 2 at
            // level 1 and 4 units in range, that is 3 * 2 * 0.55 = 3.3.
            return float(design.troops.minTroops + level) * std::sqrt(threat.CrowdIn(design.troops.attackRange)) *
                   kTroopShare;
        case TowerClass::Projectile:
            return shot->shotClass == ShotClass::Debuff ? inLine(threat.CrowdIn(stat.radius)) : 1;
        case TowerClass::Sniper: return 1;
        default: return 0;
    }
}

// Gives 1 where nothing is slowed. An ice shot that halves the speed for 2 s, fired each second
// into a crowd of 4, keeps half of them slow: the factor goes 0.5 * 0.55 of the way from 1 to 2,
// which is 1.275.
float DelayOf(const TowerDesign& design, const TowerStat& stat, const ShotDesign* shot, float crowd) {
    if (design.towerClass == TowerClass::Trap) return kTrapDelay;
    if (!shot) return 1;
    const bool isIce = shot->shotClass == ShotClass::IceArrow;
    const float slowedShare =
        std::min((isIce ? stat.buffDuration : shot->slowSeconds) / stat.fireInterval / crowd, 1.0f);
    return std::lerp(1.0f, 1 / (isIce ? stat.buffValue : shot->slowFactor), slowedShare * kSlowShare);
}

std::vector<Threat> Besiegers(const ArenaMap& map, const Memory& memory) {
    std::vector<Threat> threats;
    for (const auto& enemy : Enemy::EnemyManager::Instance()->GetAllEnemies()) {
        if (enemy->CurrentState() != Enemy::EnemyStates::ATTACK) continue;
        // Measured from the middle of cell (0, 0) in tiles, so that rounding finds the nearest
        // cell. The clamp below keeps a unit just outside the map on its edge.
        const Vec3 offset = (enemy->Position() - map.PositionOf({0, 0})) / ArenaMap::kTileSize;
        const Enemy::EnemyCharacterStats stats = memory.StatsOf(enemy->GetEnemyType(), Sight::WaveIndex());
        threats.push_back(
            {.entry = {.Stats = stats},
             .flies = memory.NotesOn(enemy->GetEnemyType()).flies,
             .weight = stats.AttackDamage * kBlowsOfASiege,
             .standsOn = glm::clamp(Vec2i{glm::round(Vec2{offset.x, offset.z})}, Vec2i{0}, map.size - 1)});
    }
    return threats;
}

}  // namespace

// Starts from one group, grows with the length and stops at the whole entry. Five groups of 2 at
// density 0.5 give 2 + 3 = 5 on a length of 6, and 10 instead of 12 on a length of 20.
float Threat::CrowdIn(float length) const {
    return std::min(float(entry.GroupSize()) + density * length, float(entry.Count * entry.GroupSize()));
}

std::vector<Threat> SizeUpThreats(const Content& content, const Memory& memory) {
    const Arena& arena = Sight::CurrentArena(content);
    // An index below 0 is taken as the first wave.
    const int waveIndex = std::max(Sight::WaveIndex(), 0);
    std::vector<Threat> threats = Besiegers(arena.map, memory);
    float urgency = 1;
    for (int index = waveIndex; index < std::min(waveIndex + kWavesAhead, Sight::WaveCount()); ++index) {
        const ExpectedWave wave = memory.Expect(index);
        for (const EnemySpawnInfo& entry : wave.entries) {
            const KindNotes notes = memory.NotesOn(entry.EnemyType);
            // Density is the group divided by the distance walked between two spawns: 2 units
            // every 2 s at speed 0.5 make 2 on each unit of length. Ten units with 5 attack damage
            // in the next wave weigh 0.4 * 10 * 5 = 20.
            threats.push_back({
                .entry = entry,
                .flies = notes.flies,
                .reach = notes.shoots ? entry.Stats.AttackRange : 0,
                .density = float(entry.GroupSize()) / (entry.Stats.MovementSpeed * wave.spawnDelay),
                .weight = urgency * float(entry.Count * entry.GroupSize()) * entry.Stats.AttackDamage,
            });
        }
        urgency *= kForesight;
    }
    return threats;
}

Toll TollOn(const Threat& threat, const TowerDesign& design, const TowerStat& stat, int level, const ShotTable& shots) {
    const ShotDesign* shot = design.shot.empty() ? nullptr : &shots.at(design.shot);
    // Leaves harm at 0 and delay at 1, and keeps the divisions by the interval away from zero.
    if (stat.fireInterval <= 0 || (threat.flies && !design.hitsAir)) return {};

    const Enemy::EnemyCharacterStats& enemy = threat.entry.Stats;
    // Critical hits are averaged in: 10 damage with probability 0.2 and modifier 0.5 counts as 11.
    const float damage = stat.damage * (1 + stat.critDamageProbability * stat.critDamageModifierPercent);
    // Half a hit is wasted on the last one.
    float hits = std::max(enemy.MaxHealth / damage + 0.5f, 1.0f);
    // The shield takes hits of its own on top of those for health. The floor avoids a division by
    // zero and makes a tower without shield damage very slow: a shield of 5 costs it 500 hits.
    if (enemy.IsShielded) hits += enemy.ShieldHealth / std::max(stat.shieldDamage, 0.01f);

    const float crowd = threat.CrowdIn(stat.radius * 2);
    // The part of a beat that falls to one unit of the crowd. With 2 of 4 units hit, 3 hits to
    // kill and an interval of 0.5 s, harm is 0.5 / 1.5, a third of a life each second.
    const float share = TargetsOf(threat, design, stat, level, shot) / crowd;
    return {share / (hits * stat.fireInterval), DelayOf(design, stat, shot, crowd)};
}

}  // namespace Playtest
