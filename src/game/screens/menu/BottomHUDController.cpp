/*
 * Keeps the tab bar in step with the open tab and the tutorial. Start selects the battle tab and
 * may lock the runes tab, a segment change restyles the old and new tabs, and tutorial events lock
 * or unlock the battle tab.
 */
#include "game/screens/menu/BottomHUDController.h"

#include "game/kit/AudioHandler.h"
#include "game/progression/FTUEController.h"
#include "platform/core/Log.h"

namespace Orvane::Valdrost {

void BottomHUDController::OnEnable() {
    subscriptions.Listen(EventID::EVENT_FTUE_PROGRESS, Bind(*this, &BottomHUDController::OnFTUEProgress));
}

void BottomHUDController::OnStart() {
    settings.tabSwitch.SetState(kBattleTab);
    if (!FTUEController::Instance()->IsFTUEStageComplete(FTUEData::kFirstMatchStage)) {
        settings.tabs.at(kRunesTab).button.SetInteractable(false);
    }
}

void BottomHUDController::OnSegmentChanged(int value) {
    // At -1 there is no earlier tab to close, and the battle tab is built open, so the first call
    // skips the click and the height changes.
    if (_previousState != -1) {
        AudioHandler::PlayGenericButtonClickAudio();
        const Tab& left = settings.tabs.at(_previousState);
        left.image.style.fill = settings.colorInActive;
        left.height.RunTo(settings.closedHeight);
        settings.tabs.at(value).height.RunTo(settings.openHeight);
    }
    _previousState = value;
    // Done after the old tab is dimmed, so choosing the open tab again leaves it active.
    settings.tabs.at(value).image.style.fill = settings.colorActive;
    // Every tab says where it leads; the open one says it loudest.
    for (const auto& [state, tab] : settings.tabs) tab.helpText.SetOpacity(state == value ? 1 : kClosedCaptionOpacity);
}

void BottomHUDController::OnFTUEProgress(EventPayload arg) {
    ui::Button& battleTab = settings.tabs.at(kBattleTab).button;
    if (const auto* step = arg.Find<FTUEData::FTUETriggerData>()) {
        Log::Info("==>FTUE:{0} | {1}", step->index, step->ftueLevelData.bgIndex);
        if (step->index == FTUEData::kTalentsStage) battleTab.SetInteractable(false);
    } else {
        // Only a payload without step data unlocks; a step of another stage leaves the lock alone.
        battleTab.SetInteractable(true);
    }
}

}  // namespace Orvane::Valdrost
