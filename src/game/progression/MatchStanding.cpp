/*
 * Pairs a match's standing with its checkpoint, and gives it back only while the player's record
 * holds an equal checkpoint.
 */
#include "game/progression/MatchStanding.h"

#include "game/save/GameDataManager.h"
#include "platform/core/Services.h"

namespace Orvane::Valdrost {

void StandingMemory::Keep(const Orva::SaveSystem::WaveData& checkpoint) {
    const MatchStanding* before = ForRecord();
    // A copy, because `before` points into `kept`, which is overwritten below.
    MatchStanding standing = before ? *before : MatchStanding{};
    gather.Raise(standing);
    kept = Kept{checkpoint, std::move(standing)};
}

const MatchStanding* StandingMemory::ForRecord() {
    const std::optional<Kept>& kept = Service<StandingMemory>().kept;
    const auto& checkpoint = PlayerRecord().LastWaveData;
    return kept && checkpoint.HasCheckpoint() && kept->checkpoint == checkpoint ? &kept->standing : nullptr;
}

}  // namespace Orvane::Valdrost
