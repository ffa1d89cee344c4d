/*
 * Announces the level from a routine that first waits for the frame's end, so that listeners which
 * subscribe as they wake are there to hear it.
 */
#include "game/battlefield/LevelController.h"

#include "game/kit/EventController.h"
#include "game/progression/CurrencyManager.h"
#include "game/save/GameDataManager.h"

namespace Tessmoor {

using namespace Orvane::Valdrost;

Routine LevelController::AnnounceLevel() {
    co_await EndOfFrame{};
    EventController::TriggerEvent(EventID::EVENT_LEVEL_PREFAB_LOADED, settings.layout);
    EventController::TriggerEvent(EventID::EVENT_CAMERA_ADJUSTMENT, settings.CameraValue);

    const auto& checkpoint = PlayerRecord().LastWaveData;
    // A checkpoint wins even without coins: a saved 0 stays 0, and a saved -5 is raised to 0.
    CurrencyManager::Instance()->ResetStartingCurrency(
        checkpoint.HasCheckpoint() ? std::max(checkpoint.CurrentPlayerCurrency, 0) : settings.StartCurrencyValue);
}

}  // namespace Tessmoor
