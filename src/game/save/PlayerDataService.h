#pragma once

#include "game/kit/ILoadingEvent.h"
#include "game/save/UserDataBlob.h"

#include <optional>

namespace Orvane::Valdrost {

/// The first step of start-up: reads the player's record, or makes and saves a new one.
/// A file that was read and makes no sense is set aside; one that the system will not let the game read stays as it
/// is and is not saved over. Either way the run starts from a new record.
class PlayerDataService final : public ILoadingEvent {
public:
    void StartProcess(Action completeCallback) override;
    void OnProcessComplete() override { complete = true; }
    float Progress() override { return complete ? 1 : 0; }

private:
    static void TakeRecord(std::optional<Orva::SaveSystem::UserDataBlob> record);

    bool complete = false;
};

}  // namespace Orvane::Valdrost
