#include "playtest/Threat.h"

namespace Playtest {
namespace {

constexpr int kWavesAhead = 4;
/// Each wave weighs this much of the one before it.
constexpr float kForesight = 0.4f;
/// Soldiers spend part of their time running, and bolts and shells sometimes miss.
constexpr float kTroopShare = 0.6f, kUnguidedShare = 0.8f;
/// A trap's range holds all of a crowd, but its beat misses some of those who hurry through.
constexpr float kTrapDelay = 1.5f;

/// How many units one beat hits.
float TargetsOf(const Threat& threat, const TowerDesign& design, const TowerStat& stat, int level,
                const ShotDesign* shot) {
    const auto upTo = [&](float length) { return std::min(threat.CrowdIn(length), float(stat.count)); };
    switch (design.towerClass) {
        case TowerClass::Artillary: return threat.CrowdIn(shot->blastRadius) * kUnguidedShare;
        case TowerClass::Ballista: return std::sqrt(upTo(stat.radius)) * kUnguidedShare;
        case TowerClass::Chain: return upTo(design.lightningRange * 2);
        case TowerClass::DotAoE: return design.isSingleTarget ? 1 : threat.CrowdIn(design.width);
        case TowerClass::Trap: return threat.CrowdIn(stat.radius * 2);
        case TowerClass::Troop: return float(design.troops.minTroops + level) * kTroopShare;
        case TowerClass::Projectile:
            return shot->shotClass == ShotClass::Debuff ? std::sqrt(threat.CrowdIn(stat.radius)) : 1;
        case TowerClass::Sniper: return 1;
        default: return 0;
    }
}

float DelayOf(const TowerDesign& design, const TowerStat& stat, const ShotDesign* shot, float crowd) {
    if (design.towerClass == TowerClass::Trap) return kTrapDelay;
    if (!shot) return 1;
    const bool isIce = shot->shotClass == ShotClass::IceArrow;
    const float slowedShare =
        std::min((isIce ? stat.buffDuration : shot->slowSeconds) / stat.fireInterval / crowd, 1.0f);
    return std::lerp(1.0f, 1 / (isIce ? stat.buffValue : shot->slowFactor), slowedShare);
}

}  // namespace

float Threat::CrowdIn(float length) const {
    return std::min(float(entry.GroupSize()) + density * length, float(entry.Count * entry.GroupSize()));
}

std::vector<Threat> ThreatsFrom(int waveIndex, const Arena& arena, const EnemyDatabase& enemies) {
    std::vector<Threat> threats;
    float urgency = 1;
    for (int index = waveIndex; index < std::min(waveIndex + kWavesAhead, arena.waves.GetWaveCount()); ++index) {
        const Wave& wave = arena.waves.GetWave(index);
        for (const EnemySpawnInfo& entry : wave.EnemySpawnInfos) {
            const Enemy::EnemyDesign& design = *enemies.GetEnemyPrefab(entry.EnemyType);
            threats.push_back({
                .entry = entry,
                .flies = design.movementType == Enemy::MovementType::FLYING,
                .reach = design.unitClass == Enemy::UnitClass::Ranged ? entry.Stats.AttackRange : 0,
                .density = float(entry.GroupSize()) / (entry.Stats.MovementSpeed * wave.SpawnDelay),
                .weight = urgency * float(entry.Count * entry.GroupSize()) * entry.Stats.AttackDamage,
            });
        }
        urgency *= kForesight;
    }
    return threats;
}

Toll TollOn(const Threat& threat, const TowerDesign& design, const TowerStat& stat, int level, const ShotTable& shots) {
    const ShotDesign* shot = design.shot.empty() ? nullptr : &shots.at(design.shot);
    if (stat.fireInterval <= 0 || (threat.flies && !(shot ? shot->hitsAir : design.hitsAir))) return {};

    const Enemy::EnemyCharacterStats& enemy = threat.entry.Stats;
    const float damage = stat.damage * (1 + stat.critDamageProbability * stat.critDamageModifierPercent);
    // Half a hit is wasted on the last one.
    float hits = std::max(enemy.MaxHealth / damage + 0.5f, 1.0f);
    if (enemy.IsShielded) hits += enemy.ShieldHealth / std::max(stat.shieldDamage, 0.01f);

    const float crowd = threat.CrowdIn(stat.radius * 2);
    const float share = std::min(TargetsOf(threat, design, stat, level, shot), crowd * 4) / crowd;
    return {share / (hits * stat.fireInterval), DelayOf(design, stat, shot, crowd)};
}

}  // namespace Playtest
