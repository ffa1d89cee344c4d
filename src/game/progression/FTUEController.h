#pragma once

#include "game/catalog/FTUEData.h"
#include "game/kit/EventController.h"
#include "game/kit/Singleton.h"

namespace Orvane::Valdrost {

/// How far the tutorial has come: the pending stage and its current step. Screens report what the player did,
/// naming the stage that they belong to; a report for any stage but the pending one changes nothing.
/// It lasts for the whole run.
class FTUEController final : public Singleton<FTUEController> {
public:
    static constexpr std::string_view FTUE_INDEX_KEY = "FTUE_INDEX_KEY";

    explicit FTUEController(const FTUEData& inFtueData) : ftueData(inFtueData) {}

    bool pIsFTUEPending() const { return currentIndex < ftueData.pCollectionCount(); }
    bool IsFTUEStageComplete(int index) const { return index < currentIndex; }
    /// The pending stage, which is also the number of completed ones.
    int GetCurrentIndex() const { return currentIndex; }
    /// Only while the tutorial is pending. Right after a stage has ended, this makes the next one's first step current.
    const FTUEData::FTUELevelData& GetCurrentFTUELevelData();

    /// Moves stage `index` on to its next step, or ends it.
    void ProgressFTUEPhase(int index);
    void ProgressFTUEPhase() { ProgressFTUEPhase(currentIndex); }
    /// Ends the pending stage for good, whichever step it is at.
    void SkipRestOfStage();
    /// Goes back to the pending stage's first step, without announcing it.
    void RewindStage();

    /// The tutorial has one hold on the pause, whoever shows its step, and it ends with the stage.
    void HoldPause();
    void TryTogglePause();

    /// Takes a listener off the bus once the next frame has ended. Start it on the controller.
    static Routine DelayedUnregisterEvent(EventID eventType, Callback handler);

    /// Called when the first match's stage ends. The match binds its spawner to it.
    Action startWaves;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { subscriptions.Clear(); }

    void InitFTUE();
    void TriggerFTUEPhase();
    void EndStage();
    void HandleFTUEComplete();
    void HandleTowerPlaced() { StartRoutine(DelayedProgress(FTUEData::kFirstMatchStage)); }
    Routine DelayedProgress(int index);

    const FTUEData& ftueData;
    Subscriptions subscriptions;
    int currentIndex = 0;
    /// -1 between two stages.
    int currentPhaseIndex = 0;
    bool isLockNext = false;
    bool isPaused = false;
};

}  // namespace Orvane::Valdrost
