/*
 * Gathers what a player could learn by watching and turns it into a forecast. Events and Look fill
 * the sightings of single units, the notes on each kind and a recording of this match's waves;
 * Keep copies finished waves into the memory of their arena, which lasts from match to match.
 * Expect then builds a wave from the remembered one, or from the latest before it, scaled up.
 * BeginMatch has to come before a match's first Look, since it still files the end of the last
 * match.
 */
#include "playtest/Memory.h"

#include "game/units/enemies/EnemyDeathData.h"
#include "game/units/enemies/EnemyManager.h"
#include "platform/animation/FeedbackSteps.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "playtest/Sight.h"

#include <cmath>
#include <set>

namespace Playtest {
namespace {

using Enemy::BaseEnemyController;

/// A hit's number reads ten times the damage, as the first hit of any tower shows.
constexpr float kNumberPerDamage = 10;
/// A number belongs to the unit that it rises from.
constexpr float kNumberReach = 2.5f;
/// Units that come out less than this many seconds apart came together.
constexpr double kTogether = 0.3;
/// A health bar this full says too little.
constexpr float kFullBar = 0.85f;
/// Looks further apart than this give no speed.
constexpr double kLongestLook = 1.2;
/// Each wave seems this much tougher than the one before, until one of them has been gauged.
constexpr float kGrowth = 0.1f;
/// Guesses for what has never been seen.
constexpr float kUnknownHealth = 30, kUnknownSpeed = 4.5f, kUnknownReach = 9, kUnknownDelay = 1.5f;
// For each kind, shared out over the gates: with two gates, three come from each.
constexpr int kUnknownUnits = 6;
/// A unit's blow, from its health: the tough ones hit hard.
constexpr float kBlowPerHealth = 0.1f;

/// Most looks catch a unit at its full pace; some catch it slowed, or held up in a crowd, or pushed along.
constexpr float kPaceShare = 0.9f;

// Leaves out the height, so that flying units and rising numbers are measured along the ground.
float FlatDistance(Vec3 a, Vec3 b) { return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z}); }

// Health below zero counts as an empty bar.
float Fill(const IDamageable& fighter) { return std::max(fighter.GetHealth(), 0.0f) / fighter.GetMaxHealth(); }

// Growth is added, not compounded: 30 at wave 0 becomes 45 at wave 5. Going back to an earlier
// wave does not shrink it.
float Grown(float health, int fromWave, int toWave) {
    return health * (1 + kGrowth * float(std::max(toWave - fromWave, 0)));
}

}  // namespace

// The arena number is still that of the last Look, so this files the old match under its own
// arena. That has to happen before the recording is cleared.
void Memory::BeginMatch() {
    // The wave that ended the last match was seen only in part, which is better than nothing.
    const std::vector<SeenWave>* remembered = arenas.contains(recordedArena) ? &arenas.at(recordedArena) : nullptr;
    // A wave already in memory is not replaced by one that was cut short.
    const bool knowsMore = remembered && lastWave < std::ssize(*remembered) && lastWave >= 0 &&
                           (*remembered)[std::size_t(lastWave)].isWhole;
    // Keep marks the partial wave as whole, so Expect will draw on it. Watching the wave to its
    // end in a later match still replaces it.
    if (lastWave >= 0 && lastWave < std::ssize(recording) && !knowsMore) Keep(lastWave);
    recording.clear();
    sightings.clear();
    lastWave = -1;
    // Drops the last match's subscriptions first, so that no event is counted twice.
    subscriptions.Clear();
    subscriptions.Listen(EventID::EVENT_ENEMY_SPAWNED, Bind(*this, &Memory::OnEnemySpawned));
    subscriptions.Listen(EventID::EVENT_ENEMY_DIED, Bind(*this, &Memory::OnEnemyDied));
    Service<FloatingTexts>().requested.AddOnce(Bind(*this, &Memory::OnNumber));
}

void Memory::Look() {
    const int wave = Sight::WaveIndex();
    recordedArena = Sight::ArenaNumber();
    // A wave that has given way to the next was watched whole, and replaces what an earlier attempt saw of it.
    for (; lastWave < wave; ++lastWave) {
        // Going from -1 to 0 there is nothing to keep yet. If the index jumps from 3 to 5 between
        // two looks, both 3 and 4 are kept.
        if (lastWave >= 0) Keep(lastWave);
    }
    ReadWaveTimer();
    for (const auto& enemy : Enemy::EnemyManager::Instance()->GetAllEnemies()) {
        if (enemy && enemy->IsAlive()) Watch(*enemy);
    }
}

void Memory::ReadWaveTimer() {
    const ui::Rect* timerKinds = Sight::Shows("WaveTimer") ? Service<ui::Screen>().Find("Kinds") : nullptr;
    if (!timerKinds || Sight::WaveIndex() < 0) return;
    std::vector<EnemyType> shown;
    for (const auto& badge : timerKinds->Object().Children()) {
        // Badges that are switched off may still carry the portrait of an earlier wave.
        if (!badge->IsActive()) continue;
        const Sprite& portrait = badge->FindInChildren<ui::Image>()->sprite;
        for (const auto& [type, data] : content.enemies.enemyDictionary) {
            // A portrait is traced back to its kind through the catalogue. Several badges of one
            // kind count once.
            if (data.OffscreenTracker == portrait && std::ranges::count(shown, type) == 0) shown.push_back(type);
        }
    }
    // An empty reading leaves the earlier one in place.
    if (!shown.empty()) Recording(Sight::WaveIndex()).shownKinds = shown;
}

// Works from the difference between two looks at the same unit, so its place and time are stored
// only after the speed has been taken.
void Memory::Watch(const BaseEnemyController& enemy) {
    Sighting& sighting = SightingOf(enemy);
    KindNotes& notes = kinds[enemy.GetEnemyType()];
    notes.flies = enemy.Design().movementType == Enemy::MovementType::FLYING;
    notes.shoots = enemy.Design().unitClass == Enemy::UnitClass::Ranged;
    notes.hasShield = enemy.CombatHandler().pShieldHealth().has_value();

    const double now = Sight::Now();
    const double interval = now - sighting.seenAt;
    // The lower limit also covers a sighting made in this very look, whose interval is 0. Units
    // that are attacking stand still and would drag the pace down.
    if (interval > 0.05 && interval < kLongestLook && enemy.CurrentState() != Enemy::EnemyStates::ATTACK) {
        const float speed = FlatDistance(enemy.Position(), sighting.position) / float(interval);
        // The count runs on past the size of the array, so the newest speed overwrites the oldest.
        notes.speeds[notes.speedCount++ % notes.speeds.size()] = speed;
    }
    sighting.position = enemy.Position();
    sighting.seenAt = now;

    const IDamageable* target = enemy.CombatHandler().GetTarget();
    if (enemy.CurrentState() == Enemy::EnemyStates::ATTACK && target && target->IsAlive()) {
        // The greatest distance at which the kind has been seen attacking; it does not go down
        // again.
        notes.reach = std::max(notes.reach, FlatDistance(enemy.Position(), target->Position()));
    }
    const float fill = Fill(enemy.CombatHandler());
    // The damage seen is the missing share of the bar: 30 damage with the bar at 0.6 gives 30 /
    // 0.4 = 75. Requiring a gap in the bar also keeps the divisor away from zero.
    if (sighting.damage > 0 && fill < kFullBar) sighting.health = sighting.damage / (1 - fill);
}

// Sightings are found by the unit's address, which a later unit may share. The life number tells
// them apart, and a new life starts with a clean sighting. Its wave is the one running at that
// time, so a late death still counts for the wave that brought the unit.
Memory::Sighting& Memory::SightingOf(const BaseEnemyController& enemy) {
    Sighting& sighting = sightings[&enemy];
    const std::uint32_t lifeNow = enemy.CombatHandler().LifeNumber();
    if (sighting.life != lifeNow) {
        sighting = {.life = lifeNow, .wave = Sight::WaveIndex(), .position = enemy.Position(), .seenAt = Sight::Now()};
    }
    return sighting;
}

void Memory::OnEnemySpawned(EventPayload arg) {
    const auto& enemy = arg.As<BaseEnemyController>();
    // Called for its effect: it stamps the unit with the current wave and place.
    SightingOf(enemy);
    const int wave = std::max(Sight::WaveIndex(), 0);
    const SpawnLocations gate = NearestGate(enemy.Position());
    std::vector<SeenEntry>& entries = Recording(wave).entries;
    // One entry stands for a kind at a gate, however often it comes in the wave.
    auto entry = std::ranges::find_if(
        entries, [&](const SeenEntry& seen) { return seen.type == enemy.GetEnemyType() && seen.gate == gate; });
    if (entry == entries.end()) {
        // The last arrival is set to -1, so the first unit opens a group.
        entries.push_back({.type = enemy.GetEnemyType(), .gate = gate, .first = Sight::Now(), .last = -1});
        entry = entries.end() - 1;
    }
    ++entry->units;
    // Arrivals at 10.0, 10.1 and 12.0 make three units in two groups. The gap is measured from the
    // unit just before, so a long unbroken stream stays one group.
    if (Sight::Now() - entry->last > kTogether) ++entry->groups;
    entry->last = Sight::Now();
}

void Memory::OnEnemyDied(EventPayload arg) {
    const auto& enemy = arg.As<Enemy::EnemyDeathData>().EnemyController;
    const auto found = sightings.find(&enemy);
    // A unit that was not sighted in this life has nothing to tell.
    if (found == sightings.end() || found->second.life != enemy.CombatHandler().LifeNumber()) return;
    // Copied, because erasing the entry destroys the original.
    const Sighting sighting = found->second;
    sightings.erase(found);
    // Its bar was not seen low enough to gauge the health.
    if (sighting.health <= 0) return;

    KindNotes& notes = kinds[enemy.GetEnemyType()];
    // A straggler from wave 4 must not overwrite what wave 6 has shown about its kind.
    if (sighting.wave >= notes.healthWave || notes.health == 0) {
        notes.health = sighting.health;
        notes.healthWave = sighting.wave;
    }
    // The sighting does not hold the gate, so the first entry of the kind takes the health.
    // Entries for other gates may stay ungauged, and Expect then falls back on StatsOf.
    for (SeenEntry& entry : Recording(sighting.wave).entries) {
        if (entry.type != enemy.GetEnemyType()) continue;
        entry.healthSum += sighting.health;
        ++entry.gauged;
        break;
    }
}

void Memory::OnNumber(int /*channel*/, Vec3 point, float value) {
    if (!Sight::IsInMatch()) return;
    const BaseEnemyController* nearest = nullptr;
    float nearestDistance = kNumberReach;
    for (const auto& enemy : Enemy::EnemyManager::Instance()->GetAllEnemies()) {
        if (!enemy || !enemy->IsAlive()) continue;
        const float distance = FlatDistance(enemy->Position(), point);
        // Each nearer unit tightens the limit, which starts at the reach, so a number too far from
        // everyone is dropped.
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = enemy.Get();
    }
    // A number of 50 adds 5 damage. Watch later sets the sum against the health bar.
    if (nearest) SightingOf(*nearest).damage += value / kNumberPerDamage;
}

void Memory::Keep(int wave) {
    SeenWave& seen = Recording(wave);
    seen.isWhole = true;
    std::vector<SeenWave>& remembered = arenas[recordedArena];
    // Waves skipped by this growth stay unmarked, and the lookups pass over them.
    if (std::ssize(remembered) <= wave) remembered.resize(std::size_t(wave + 1));
    remembered[std::size_t(wave)] = seen;
}

// Makes room for the wave if needed; it must not be negative. The reference holds until a call for
// a later wave makes the list grow.
SeenWave& Memory::Recording(int wave) {
    if (std::ssize(recording) <= wave) recording.resize(std::size_t(wave + 1));
    return recording[std::size_t(wave)];
}

SpawnLocations Memory::NearestGate(Vec3 position) const {
    const ArenaMap& map = Sight::CurrentArena(content).map;
    std::size_t nearest = 0;
    for (std::size_t gate = 1; gate < map.gates.size(); ++gate) {
        if (FlatDistance(map.PositionOf(map.gates[gate]), position) <
            FlatDistance(map.PositionOf(map.gates[nearest]), position))
            nearest = gate;
    }
    // The index of the gate doubles as the spawn location, and Expect converts it the same way, so
    // the map's gates and the enumeration must keep the same order.
    return SpawnLocations(nearest);
}

const std::vector<SeenWave>* Memory::ArenaMemory() const {
    const auto found = arenas.find(Sight::ArenaNumber());
    return found == arenas.end() ? nullptr : &found->second;
}

const SeenWave* Memory::LatestBefore(int wave, int& index) const {
    const std::vector<SeenWave>* remembered = ArenaMemory();
    // For wave 5 with three waves remembered, the search starts at index 2 and goes down. The
    // index is handed back for the growth, and is -1 if nothing was found.
    for (index = std::min(wave, remembered ? int(remembered->size()) : 0) - 1; index >= 0; --index) {
        const SeenWave& seen = (*remembered)[std::size_t(index)];
        if (seen.isWhole && !seen.entries.empty()) return &seen;
    }
    return nullptr;
}

float KindNotes::Speed() const {
    if (speedCount == 0) return 0;
    // Until the array has filled up, only its first entries hold speeds. They are copied because
    // the selection below reorders them.
    std::vector<float> seen(speeds.begin(), speeds.begin() + std::min(speedCount, speeds.size()));
    // With six speeds, 5 * 0.9 is cut to 4, which picks the second fastest. A single burst from
    // being pushed thus does not set the pace.
    const auto pace = seen.begin() + std::ptrdiff_t(float(seen.size() - 1) * kPaceShare);
    std::ranges::nth_element(seen, pace);
    return *pace;
}

KindNotes Memory::NotesOn(EnemyType type) const {
    // Looked up without inserting, so asking about an unknown kind leaves no trace.
    const auto found = kinds.find(type);
    return found == kinds.end() ? KindNotes{} : found->second;
}

Enemy::EnemyCharacterStats Memory::StatsOf(EnemyType type, int wave) const {
    const KindNotes notes = NotesOn(type);
    Enemy::EnemyCharacterStats stats;
    // Health of 60 gauged at wave 3 becomes 72 for wave 5. For a kind not yet gauged, the guess
    // grows from wave 0.
    stats.MaxHealth = notes.health > 0 ? Grown(notes.health, notes.healthWave, wave) : Grown(kUnknownHealth, 0, wave);
    stats.IsShielded = notes.hasShield;
    // A shield seems to hold about as much as the body behind it.
    stats.ShieldHealth = notes.hasShield ? stats.MaxHealth : 0;
    stats.MovementSpeed = notes.Speed() > 0 ? notes.Speed() : kUnknownSpeed;
    stats.AttackRange = notes.reach > 0 ? notes.reach : kUnknownReach;
    stats.AttackDamage = stats.MaxHealth * kBlowPerHealth;
    return stats;
}

ExpectedWave Memory::Expect(int wave) const {
    ExpectedWave expected{.spawnDelay = kUnknownDelay};
    const std::vector<SeenWave>* remembered = ArenaMemory();
    const bool isRemembered = remembered && wave < std::ssize(*remembered) && (*remembered)[std::size_t(wave)].isWhole;
    // If the wave itself is remembered, this stays as it is and the growth comes out as 1.
    int baseIndex = wave;
    const SeenWave* base = isRemembered ? &(*remembered)[std::size_t(wave)] : LatestBefore(wave, baseIndex);

    // The kinds that the timer shows, or else those that came last time.
    std::vector<EnemyType> kindsToCome;
    // The timer is believed before memory, since it shows what this match will bring.
    if (wave < std::ssize(recording)) kindsToCome = recording[std::size_t(wave)].shownKinds;
    if (kindsToCome.empty() && base) {
        for (const SeenEntry& entry : base->entries) {
            if (std::ranges::count(kindsToCome, entry.type) == 0) kindsToCome.push_back(entry.type);
        }
    }

    // A forecast for wave 5 from wave 3 multiplies by 1.2.
    const float growth = base ? 1 + kGrowth * float(wave - baseIndex) : 1;
    int unitsPerKind = kUnknownUnits, unitsInBase = 0;
    std::vector<double> intervals;
    if (base) {
        std::set<EnemyType> kindsInBase;
        for (const SeenEntry& entry : base->entries) {
            unitsInBase += entry.units;
            kindsInBase.insert(entry.type);
            // Four groups between seconds 10 and 16 have three gaps of 2 s. A single group has no
            // gap to measure.
            if (entry.groups > 1) intervals.push_back((entry.last - entry.first) / double(entry.groups - 1));
        }
        // The average over the kinds, for use on newcomers: 14 units of three kinds give 5.
        unitsPerKind = std::max(1, int(std::lround(float(unitsInBase) / float(kindsInBase.size()))));
        // The busiest entry sets the pace for the whole wave.
        if (!intervals.empty()) expected.spawnDelay = float(*std::ranges::min_element(intervals));
    }

    for (const EnemyType type : kindsToCome) {
        const auto addEntry = [&](SpawnLocations gate, int units, int groups, float health) {
            EnemySpawnInfo entry{.SpawnLocation = gate, .EnemyType = type, .Stats = StatsOf(type, wave)};
            // A health gauged in this entry goes before the general one of the kind. The shield
            // and the blow follow from it, so they are worked out again below.
            if (health > 0) entry.Stats.MaxHealth = health;
            entry.Stats.ShieldHealth = entry.Stats.IsShielded ? entry.Stats.MaxHealth : 0;
            entry.Stats.AttackDamage = entry.Stats.MaxHealth * kBlowPerHealth;
            entry.Count = std::max(groups, 1);
            // Count is the number of groups and SetCount the units in each, rounded: 12 units in 5
            // groups become 5 sets of 2.
            entry.SetCount = std::max(1, int(std::lround(float(units) / float(entry.Count))));
            expected.entries.push_back(entry);
        };
        bool isKnown = false;
        for (const SeenEntry& seen : base ? base->entries : std::vector<SeenEntry>{}) {
            if (seen.type != type) continue;
            isKnown = true;
            // The average of the gauged units, scaled; 0 leaves the estimate of StatsOf in place.
            const float health = seen.gauged > 0 ? seen.healthSum / float(seen.gauged) * growth : 0;
            // Units and groups are scaled and rounded up separately: at a growth of 1.2, 7 units
            // in 3 groups become 9 in 4.
            addEntry(seen.gate, int(std::ceil(float(seen.units) * growth)), int(std::ceil(float(seen.groups) * growth)),
                     health);
        }
        if (isKnown) continue;
        // A newcomer: about as many as of each kind before, spread over the gates.
        const std::size_t gates = Sight::CurrentArena(content).map.gates.size();
        // Four per kind at a growth of 1.2 over two gates makes 2.4, so three come from each gate.
        // They are passed as groups too, and so come one by one.
        const int units = int(std::ceil(float(unitsPerKind) * growth / float(gates)));
        for (std::size_t gate = 0; gate < gates; ++gate) addEntry(SpawnLocations(gate), units, units, 0);
    }
    return expected;
}

}  // namespace Playtest
