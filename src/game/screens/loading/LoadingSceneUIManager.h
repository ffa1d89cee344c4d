#pragma once

#include "platform/animation/FeedbackPlayer.h"
#include "platform/ui/ProgressBar.h"

namespace Orvane::Valdrost {

/// The loading screen. It covers the start of the run, with a bar, and every scene change, without one.
class LoadingSceneUIManager final : public Component {
public:
    struct Settings {
        ui::ProgressBar& progressSlider;
        SceneObject& titleImage;
        /// Takes the screen away. When it has played, the screen is hidden.
        FeedbackPlayer& closeUIFeedback;
        /// What the screen shows, and a plain colour that comes over it as it closes.
        ui::Rect& picture;
        ui::Rect& cover;
    };

    explicit LoadingSceneUIManager(const Settings& inSettings);

    void UpdateProgress(float current) { settings.progressSlider.SetValue(current); }
    void RunCloseUIFlow() { settings.closeUIFeedback.Play(); }
    void ReEnableUI();

private:
    void OnFeedbackComplete() { Object().SetActive(false); }

    Settings settings;
};

}  // namespace Orvane::Valdrost
