/*
 * Shows the player's arena, switches panels with the tabs and hands over to the match. Starting a
 * game restores the default wave record, saves it and clears the round's gems before it requests
 * the game scene.
 */
#include "game/screens/menu/MainMenuController.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/ESceneIndex.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/GameDataManager.h"
#include "game/screens/menu/BottomHUDController.h"

namespace Orvane::Valdrost {

void MainMenuController::OnStart() {
    // With no levels there is nothing to look up, so picture and subtitle stay as they were.
    if (settings.levelDataSO.LevelPrefabMap.empty()) return;
    const LevelSpriteData& level = settings.levelDataSO.LevelAt(PlayerRecord().ArenaIndex());
    settings.levelShowcase.sprite = level.DisplayImage;
    settings.levelSubtitle.SetText(level.LevelPrefab.name);
}

void MainMenuController::OnStateChanged(int index) {
    settings.mainMenuAnimator.SetEnabled(index == kBattleTab);
    settings.levelName.Format(settings.levelNamePattern, PlayerRecord().ArenaNumber());
    // An index without a panel hides them all.
    for (const auto& [state, panel] : settings.panels) panel->SetVisible(state == index);
}

void MainMenuController::StartGame() {
    AudioHandler::PlayBattleButtonAudio();
    AudioHandler::Vibrate();
    ResetWaveData();
    CurrencyManager::Instance()->CurrentRoundGems = 0;
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EGameScene);
}

void MainMenuController::ResetWaveData() {
    PlayerRecord().LastWaveData = Orva::SaveSystem::WaveData::GetDefault();
    // Saved at once, so quitting before the match loads does not bring the old checkpoint back.
    GameDataManager::GetInstance().SaveData();
}

}  // namespace Orvane::Valdrost
