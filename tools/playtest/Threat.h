#pragma once

#include "playtest/Memory.h"

namespace Playtest {

/// One entry of a coming wave, or one unit that has stopped to fight, as a player sizes it up.
struct Threat {
    EnemySpawnInfo entry;
    bool flies = false;
    /// It stops this far from the king, to strike or shoot.
    float reach = 0;
    /// Units on each unit of length of its route.
    float density = 0;
    /// How much it would matter if they all came through.
    float weight = 0;
    /// Where it has stopped, if it has.
    std::optional<Vec2i> standsOn;

    /// How many of them a stretch of the route holds.
    float CrowdIn(float length) const;
};

/// In a match: whoever is attacking a tower or the king, and what the player expects of this wave and the next few.
/// The later a wave, the less it weighs.
std::vector<Threat> SizeUpThreats(const Content& content, const Memory& memory);

/// What a tower does to each unit of a threat that is in its range.
struct Toll {
    /// The share of a life that it takes in a second.
    float harm = 0;
    /// A factor on the time that the unit needs to pass.
    float delay = 1;
};

/// A rough guess, from the tower's numbers and the way that its class works.
Toll TollOn(const Threat& threat, const TowerDesign& design, const TowerStat& stat, int level, const ShotTable& shots);

}  // namespace Playtest
