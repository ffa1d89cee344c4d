#pragma once

#include "game/kit/EventPayload.h"
#include "game/save/UserDataBlob.h"
#include "platform/core/Signal.h"

namespace Orvane::Valdrost {

/// Holds the player's record for the whole run. Leaving a scene saves it, and so does a result;
/// a win first moves it on to the next arena.
class GameDataManager : public Tracked {
public:
    using UserDataBlob = Orva::SaveSystem::UserDataBlob;

    /// Starts listening, so the moment of first use fixes its place among the listeners.
    GameDataManager();

    static GameDataManager& GetInstance();

    void SetPlayerData(UserDataBlob playerData) { PlayerData = std::move(playerData); }
    /// Steps an older record up to `buildVersion` and takes it.
    void UpdateWithNewDefaults(UserDataBlob playerData, std::uint32_t buildVersion = UserDataBlob::BUILD_BLOB_VERSION);

    /// Records the talent, once, and saves. False when the record could not be written.
    bool AddPurchasedTalent(int talentId);
    /// Writes the record as it stands.
    void SaveData() { SaveRecord(); }
    /// The same, and false when it could not be written.
    bool SaveRecord();

    UserDataBlob PlayerData;
    /// Whether `PlayerData` was read from the save, rather than made new for want of a readable one.
    bool RecordIsFromTheSave = false;
    /// Raised whenever the record has been written.
    Signal<> recordWritten;

private:
    void OnGameOver(EventPayload arg);
};

/// Short for the holder's record.
inline Orva::SaveSystem::UserDataBlob& PlayerRecord() { return GameDataManager::GetInstance().PlayerData; }

}  // namespace Orvane::Valdrost
