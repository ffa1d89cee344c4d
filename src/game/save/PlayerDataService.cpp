/*
 * Loads the player's record at start-up and hands it to GameDataManager, or starts a new one there
 * when the file is missing or fails to load. TakeRecord handles both outcomes.
 */
#include "game/save/PlayerDataService.h"

#include "game/save/GameDataManager.h"
#include "game/save/UserDataManager.h"

namespace Orvane::Valdrost {

using Orva::SaveSystem::UserDataBlob;
using Orva::SaveSystem::UserDataManager;

void PlayerDataService::StartProcess(Action completeCallback) {
    complete = false;
    UserDataManager& saves = UserDataManager::GetInstance();
    try {
        saves.RefreshUserData<UserDataBlob>(UserDataManager::DEFAULT_SAVE_FILENAME, TakeRecord);
    } catch (const UnreadableFile& refusal) {
        // The file has to be barred before TakeRecord runs, because the new record is saved at
        // once and would otherwise replace it.
        saves.LeaveAlone(UserDataManager::DEFAULT_SAVE_FILENAME, refusal);
        TakeRecord(std::nullopt);
    } catch (const StorageError&) {
        // Likewise before TakeRecord, so that its save meets a free name or a barred one.
        saves.SetAside(UserDataManager::DEFAULT_SAVE_FILENAME);
        TakeRecord(std::nullopt);
    }
    OnProcessComplete();
    completeCallback();
}

void PlayerDataService::TakeRecord(std::optional<UserDataBlob> record) {
    GameDataManager& holder = GameDataManager::GetInstance();
    holder.RecordIsFromTheSave = record.has_value();
    if (record) return holder.UpdateWithNewDefaults(*std::move(record));
    holder.SetPlayerData({});
    holder.SaveData();
}

}  // namespace Orvane::Valdrost
