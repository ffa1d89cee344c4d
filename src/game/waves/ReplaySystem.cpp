/*
 * Turns wave events into a saved checkpoint and restart requests into a scene load. A completed
 * wave starts a short timed routine, which gathers towers, coins and the king's health, then hands
 * them to the standing memory and the player's record. Finishing all waves or restarting the level
 * puts the default back in the record. `pendingWrite` links the two paths, since a reset has to
 * cancel a write that is still waiting.
 */
#include "game/waves/ReplaySystem.h"

#include "game/battlefield/TowerPlacement.h"
#include "game/kit/ESceneIndex.h"
#include "game/kit/Saturate.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/FXManager.h"
#include "game/progression/MatchStanding.h"
#include "game/save/GameDataManager.h"
#include "game/units/towers/TowerBase.h"
#include "game/waves/WaveCompleteEventData.h"

namespace Orvane::Valdrost {

using Orva::SaveSystem::TowerTileData;
using Orva::SaveSystem::WaveData;

void ReplaySystem::OnEnable() {
    using enum EventID;
    subscriptions.Listen(EVENT_WAVE_COMPLETED, Bind(*this, &ReplaySystem::HandleWaveCompleted));
    subscriptions.Listen(EVENT_ALL_WAVES_COMPLETED, Bind(*this, &ReplaySystem::HandleAllWavesCompleted));
    subscriptions.Listen(EVENT_RESTART_GAME_REQUEST, Bind(*this, &ReplaySystem::HandleRestartRequest));
    subscriptions.Listen(EVENT_WAVE_SPAWN_START, Bind(*this, &ReplaySystem::HandleWaveSpawnStarted));
}

std::vector<TowerTileData> ReplaySystem::GetCurrentTowers() const {
    std::vector<TowerTileData> towers;
    for (const auto& [tower, tile] : settings.towerPlacement.OccupiedTilesMap()) {
        towers.push_back({tile->GridID(), tower->pTowerType(), tower->CurrentLevel()});
    }
    return towers;
}

void ReplaySystem::HandleWaveCompleted(EventPayload arg) {
    // A write still waiting for an earlier wave is dropped, so the newest completion is the one
    // that gets saved.
    StopRoutine(pendingWrite);
    // The index is passed by value, so the routine does not depend on the payload after its wait.
    pendingWrite = StartRoutine(DelayedWriteCheckpoint(arg.As<WaveCompleteEventData>().WaveIndex));
}

Routine ReplaySystem::DelayedWriteCheckpoint(int waveIndex) {
    // Long enough for the wave's loot to be paid, and its last enemy's to be on its way.
    constexpr float kWriteDelay = 0.2f;
    co_await Seconds{kWriteDelay};
    const TowerHealthHandler* king = TowerHealthHandler::KingTowerInstance();
    // The king may fall during the wait. The record then keeps the checkpoint it already had,
    // rather than one with a dead king.
    if (!king || !king->IsAlive()) co_return;

    const int coins = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::CURRENCY_COIN);
    const FXManager* loot = FXManager::Instance();
    // Coins still flying to the counter are counted as owned: 120 held and 15 in flight are saved
    // as 135.
    WaveData checkpoint{.LastWaveIndex = waveIndex,
                        .PlacedTower = GetCurrentTowers(),
                        .CurrentPlayerCurrency = SaturatingAdd(coins, loot ? loot->CoinsInFlight() : 0),
                        .KingTowerHealth = king->GetHealth()};
    // The rest of the match, which the save has no room for, is kept beside it for a restart of the wave.
    Service<StandingMemory>().Keep(checkpoint);
    PlayerRecord().LastWaveData = std::move(checkpoint);
    GameDataManager::GetInstance().SaveData();
    if (settings.btn_RestartWaveInGame) settings.btn_RestartWaveInGame->HideButton();
}

Routine ReplaySystem::DelayedShowRestartWaveButton(float delay) {
    co_await Seconds{delay};
    if (settings.btn_RestartWaveInGame) settings.btn_RestartWaveInGame->ShowButton();
}

void ReplaySystem::HandleRestartRequest(EventPayload arg) {
    // True asks for the whole level, so the checkpoint is cleared first. False leaves it in place
    // for the reloaded scene to resume from.
    if (arg.As<bool>()) ResetCheckpoint();
    RestartLevel();
}

void ReplaySystem::ResetCheckpoint() {
    // Without this, a write still waiting would put a checkpoint back after the reset.
    StopRoutine(pendingWrite);
    Service<StandingMemory>().Forget();
    PlayerRecord().LastWaveData = WaveData::GetDefault();
    GameDataManager::GetInstance().SaveData();
}

void ReplaySystem::RestartLevel() {
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EGameScene);
}

}  // namespace Orvane::Valdrost
