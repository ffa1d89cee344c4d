#pragma once

#include "game/catalog/EnemyWavesConfig.h"

namespace Orvane::Valdrost {

/// The payload of `EVENT_WAVE_COMPLETED`.
struct WaveCompleteEventData {
    /// From 0.
    int WaveIndex;
    const Valdrost::Wave& Wave;
};

}  // namespace Orvane::Valdrost
