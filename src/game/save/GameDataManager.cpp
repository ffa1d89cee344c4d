/*
 * Keeps the player's record in memory and writes it through UserDataManager on game over and on a
 * request to load a scene. Those two events and the purchase of a talent all end in SaveRecord,
 * which raises recordWritten only once the write has succeeded.
 */
#include "game/save/GameDataManager.h"

#include "game/kit/EventController.h"
#include "game/save/UserDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace Orvane::Valdrost {

GameDataManager::GameDataManager() {
    EventController::StartListening(EventID::EVENT_GAME_OVER, Bind(*this, &GameDataManager::OnGameOver));
    EventController::StartListening(EventID::EVENT_LOAD_SCENE_REQUEST, Bind(*this, &GameDataManager::SaveData));
}

GameDataManager& GameDataManager::GetInstance() { return Service<GameDataManager>(); }

void GameDataManager::UpdateWithNewDefaults(UserDataBlob playerData, std::uint32_t buildVersion) {
    // The increment inside the first log call is what ends the loop: a record at 0 with a
    // buildVersion of 2 is logged as 1, then as 2.
    while (playerData.BlobVersion < buildVersion) {
        Log::Error("Warning defaults for Blob version {} not handled as expected", ++playerData.BlobVersion);
        Log::Error("Defaults will be missing and may cause Null errors during gameplay");
    }
    SetPlayerData(std::move(playerData));
}

bool GameDataManager::AddPurchasedTalent(int talentId) {
    auto& talents = PlayerData.PurchasedTalents;
    // A repeated purchase adds nothing but still saves.
    if (std::ranges::find(talents, talentId) == talents.end()) talents.push_back(talentId);
    return SaveRecord();
}

bool GameDataManager::SaveRecord() {
    if (!Orva::SaveSystem::UserDataManager::GetInstance().SaveUserData(PlayerData)) return false;
    recordWritten.Raise();
    return true;
}

void GameDataManager::OnGameOver(EventPayload arg) {
    // The number of the arena just won is the index of the next.
    if (arg.As<bool>()) PlayerData.CurrentMap = PlayerData.ArenaNumber();
    SaveData();
}

}  // namespace Orvane::Valdrost
