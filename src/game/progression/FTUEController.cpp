/*
 * Tracks the tutorial as a stage index and a step index within it. A report for the pending stage
 * moves the step on and announces it, or ends the stage once its steps run out. Only some stage
 * ends are written to the preferences, and the next run resumes from the last one written. Pausing
 * follows each step's data.
 */
#include "game/progression/FTUEController.h"

#include "game/kit/GameplayPause.h"
#include "game/kit/Utilities.h"
#include "game/save/GameDataManager.h"
#include "platform/storage/Preferences.h"

namespace Orvane::Valdrost {

const FTUEData::FTUELevelData& FTUEController::GetCurrentFTUELevelData() {
    // Turns the -1 left by `EndStage` into the first step.
    currentPhaseIndex = std::max(currentPhaseIndex, 0);
    return ftueData.GetFTUEDataByIndex(currentIndex).ftueLevelDataList.at(currentPhaseIndex);
}

void FTUEController::ProgressFTUEPhase(int index) {
    if (!pIsFTUEPending() || index != currentIndex) return;
    // Just after a stage has ended, the first report moves -1 to 0 and announces the opening step.
    // In a stage of three steps, a report at step 2 makes 3 and ends it.
    if (++currentPhaseIndex < ftueData.GetPhaseCount(currentIndex)) {
        TriggerFTUEPhase();
    } else {
        EndStage();
    }
}

void FTUEController::SkipRestOfStage() {
    if (!pIsFTUEPending()) return;
    // Makes `EndStage` store the progress even if the current step wouldn't.
    isLockNext = true;
    EndStage();
}

void FTUEController::RewindStage() {
    currentPhaseIndex = 0;
    isLockNext = false;
    TryTogglePause();
}

void FTUEController::HoldPause() {
    isPaused = true;
    GameplayPause::Hold(*this);
}

void FTUEController::TryTogglePause() {
    // Clearing the flag in the same step keeps a second call from releasing a hold that is already
    // gone.
    if (std::exchange(isPaused, false)) GameplayPause::Release(*this);
}

void FTUEController::OnEnable() {
    Object().KeepAcrossScenes();
    InitFTUE();
    subscriptions.Listen(EventID::EVENT_TOWER_PLACED, Bind(*this, &FTUEController::HandleTowerPlaced));
}

void FTUEController::OnStart() {
    // The save has been read by now. Whoever has won a match needs no first match, even with the preferences lost.
    if (PlayerRecord().ArenaIndex() > 0) currentIndex = std::max(currentIndex, FTUEData::kRunesStage);
}

void FTUEController::InitFTUE() {
    // The upper bound is the stage count itself, which stands for a finished tutorial.
    currentIndex = std::clamp(Service<Preferences>().GetInt(FTUE_INDEX_KEY), 0, ftueData.pCollectionCount());
    currentPhaseIndex = 0;
}

void FTUEController::TriggerFTUEPhase() {
    const FTUEData::FTUETriggerData trigger{currentIndex, currentPhaseIndex, GetCurrentFTUELevelData()};
    isLockNext = trigger.ftueLevelData.lockIndex;
    trigger.ftueLevelData.pauseGame ? HoldPause() : TryTogglePause();
    EventController::TriggerEvent(EventID::EVENT_FTUE_PROGRESS, trigger);
}

void FTUEController::EndStage() {
    ++currentIndex;
    currentPhaseIndex = -1;
    // The last announced step decides this. An unstored stage is played again after a restart,
    // unless a later stage stores its higher index.
    if (std::exchange(isLockNext, false)) {
        Service<Preferences>().SetInt(FTUE_INDEX_KEY, currentIndex);
        Service<Preferences>().Flush();
    }
    TryTogglePause();
    HandleFTUEComplete();
    EventController::TriggerEvent(EventID::EVENT_FTUE_PROGRESS);
}

void FTUEController::HandleFTUEComplete() {
    // The index has already moved on, hence the + 1.
    if (currentIndex == FTUEData::kFirstMatchStage + 1) startWaves();
}

Routine FTUEController::DelayedUnregisterEvent(EventID eventType, Callback handler) {
    co_await Utilities::WaitForFrameEnds(2);
    EventController::StopListening(eventType, handler);
}

Routine FTUEController::DelayedProgress(int index) {
    co_await Utilities::WaitForFrameEnds(2);
    // The index was fixed when the wait began, so if that stage has ended meanwhile, this does
    // nothing.
    ProgressFTUEPhase(index);
}

}  // namespace Orvane::Valdrost
