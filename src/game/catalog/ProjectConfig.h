#pragma once

#include "platform/storage/ContentNode.h"

namespace Orvane::Valdrost {

struct ProjectConfig {
    /// How much dearer each summon makes the next.
    int summonCostIncrementVal = 0;
    int summonCost = 0;
    /// Seconds from the end of a match to its result panel.
    float GameOverDelay = 0;
};

inline ProjectConfig ReadProjectConfig(const ContentNode& root) {
    return {.summonCostIncrementVal = root["summonCostIncrement"].As<int>(),
            .summonCost = root["summonCost"].As<int>(),
            .GameOverDelay = root["gameOverDelay"].As<float>()};
}

}  // namespace Orvane::Valdrost
