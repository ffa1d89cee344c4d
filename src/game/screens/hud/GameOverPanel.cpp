/*
 * Takes the first result of the match through to the result panel and offers the ways out of it.
 * OnGameOver reports the result and starts a routine that holds the pause, raises the shield,
 * waits, and then reveals the panel for a win or a loss. Leaving or restarting requests a scene
 * and clears the match's experience and coins.
 */
#include "game/screens/hud/GameOverPanel.h"

#include "game/kit/AudioHandler.h"
#include "game/kit/ESceneIndex.h"
#include "game/kit/GameplayPause.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/CustomAnalyticsManager.h"

namespace Orvane::Valdrost {
namespace {

void ResetMatchCurrencies() {
    CurrencyManager::Instance()->ResetCurrency(CurrencyType::CURRENCY_XP);
    CurrencyManager::Instance()->ResetCurrency(CurrencyType::CURRENCY_COIN);
}

}  // namespace

// The member `settings` is declared before `arming`, so its backdrop can already be used here.
GameOverPanel::GameOverPanel(const Settings& inSettings)
    : settings(inSettings), arming(settings.backdrop.Object().Add<ui::Arming>(settings.backdrop)) {}

void GameOverPanel::BackToMainMenu() {
    AudioHandler::PlayGenericButtonClickAudio();
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EMainMenu);
    ResetMatchCurrencies();
}

void GameOverPanel::RestartLevel() {
    ResetMatchCurrencies();
    CurrencyManager::Instance()->CurrentRoundGems = 0;
    EventController::TriggerEvent(EventID::EVENT_LOAD_SCENE_REQUEST, ESceneIndex::EGameScene);
}

void GameOverPanel::OnWake() {
    settings.shield.SetVisible(false);
    settings.backdrop.SetVisible(false);
    EventController::StartListening(EventID::EVENT_GAME_OVER, Bind(*this, &GameOverPanel::OnGameOver));
}

void GameOverPanel::OnGameOver(EventPayload arg) {
    // Only the first result counts: a loss arriving after a win is dropped, and neither the report
    // nor the routine runs twice.
    if (std::exchange(hasGameConcluded, true)) return;
    const bool won = arg.As<bool>();
    CustomAnalyticsManager::Instance()->LevelCompletedHandler(won);
    StartRoutine(ConcludeGameOver(settings.projectConfig.GameOverDelay, won));
}

Routine GameOverPanel::ConcludeGameOver(float delay, bool isWin) {
    GameplayPause::Hold(*this);
    settings.shield.SetVisible(true);
    co_await Seconds{delay};
    settings.backdrop.SetVisible(true);
    // Arming starts when the backdrop appears, not when the match ends, so the delay before it
    // does not count.
    arming.Start();
    SetCurrenyValue(isWin);
    settings.winPanel.SetVisible(isWin);
    settings.losePanel.SetVisible(!isWin);
    if (isWin) AudioHandler::PlayLevelUpAudio();
}

void GameOverPanel::SetCurrenyValue(bool won) {
    settings.gameOverAnimator.SetTrigger(won ? "Win" : "Lose");
    // Each panel has its own gem label, and only the one for this result is written.
    ui::Label& count = won ? settings.GemCountWinText : settings.GemCountLoseText;
    count.Format("{0}", CurrencyManager::Instance()->CurrentRoundGems);
}

}  // namespace Orvane::Valdrost
