#pragma once

#include "game/kit/EventController.h"

namespace Orvane::Valdrost {

/// The match's restart control: it shows and hides its button, and asks for the wave or the level to start again.
class ReplayButtonView final : public Component {
public:
    explicit ReplayButtonView(SceneObject& inReplayButton) : replayButton(inReplayButton) {}

    void ToggleButton(bool active) { replayButton.SetActive(active); }
    void ShowButton() { ToggleButton(true); }
    void HideButton() { ToggleButton(false); }

    void RequestReplay(bool isLevel) { EventController::TriggerEvent(EventID::EVENT_RESTART_GAME_REQUEST, isLevel); }
    void RequestReplayWave() { RequestReplay(false); }
    void RequestReplayLevel() { RequestReplay(true); }

private:
    SceneObject& replayButton;
};

}  // namespace Orvane::Valdrost
