#pragma once

#include "game/kit/EventPayload.h"
#include "game/save/UserDataBlob.h"

namespace Orvane::Valdrost {

/// Holds the player's record for the whole run. It saves it at every scene change and at the end of every match,
/// having moved on to the next arena after a win.
class GameDataManager : public Tracked {
public:
    using UserDataBlob = Orva::SaveSystem::UserDataBlob;

    /// Starts listening, so the moment of first use fixes its place among the listeners.
    GameDataManager();

    static GameDataManager& GetInstance();

    void SetPlayerData(UserDataBlob playerData) { PlayerData = std::move(playerData); }
    /// Steps an older record up to `buildVersion` and takes it.
    void UpdateWithNewDefaults(UserDataBlob playerData, std::uint32_t buildVersion = UserDataBlob::BUILD_BLOB_VERSION);

    /// Records the talent, once, and saves.
    void AddPurchasedTalent(int talentId);
    /// Writes the record as it stands.
    void SaveData() const;

    UserDataBlob PlayerData;

private:
    void OnGameOver(EventPayload arg);
};

/// Short for the holder's record.
inline Orva::SaveSystem::UserDataBlob& PlayerRecord() { return GameDataManager::GetInstance().PlayerData; }

}  // namespace Orvane::Valdrost
