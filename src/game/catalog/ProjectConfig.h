#pragma once

#include "game/catalog/CheckedValues.h"

namespace Orvane::Valdrost {

struct ProjectConfig {
    /// How much dearer each summon makes the next.
    int summonCostIncrementVal = 0;
    int summonCost = 0;
    /// Seconds from the end of a match to its result panel.
    float GameOverDelay = 0;
};

inline ProjectConfig ReadProjectConfig(const ContentNode& root) {
    return {.summonCostIncrementVal = ReadBetween(root["summonCostIncrement"], 0, kMostCoins),
            .summonCost = ReadBetween(root["summonCost"], 0, kMostCoins),
            .GameOverDelay = ReadBetween(root["gameOverDelay"], 0.0f, kLongestSpell)};
}

}  // namespace Orvane::Valdrost
