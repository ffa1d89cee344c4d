#pragma once

#include "game/catalog/TalentInfoSO.h"
#include "game/kit/Singleton.h"
#include "platform/core/Log.h"

namespace Orvane::Valdrost {

/// Looks talents up by the ids that the player's record holds.
class TalentManager final : public Singleton<TalentManager> {
public:
    explicit TalentManager(const TalentsDataSO& inTalentDataCollection)
        : talentDataCollection(inTalentDataCollection) {}

    /// Null for an id that no talent has.
    const TalentInfoSO* GetTalentData(int talentId) const {
        Log::Info("Checking for ID {}", talentId);
        return talentDataCollection.Find(talentId);
    }

private:
    const TalentsDataSO& talentDataCollection;
};

}  // namespace Orvane::Valdrost
