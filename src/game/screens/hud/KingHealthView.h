#pragma once

#include "platform/animation/FeedbackPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Orvane::Valdrost {

/// The king's health in the top bar. The king writes the label himself; this fills the bar behind it, and shows
/// his last words, when he falls, on a banner of their own that leaves the counters in view.
class KingHealthView final : public Component {
public:
    struct Settings {
        ui::ProgressBar& bar;
        ui::Label& label;
        FeedbackPlayer& hurtFeedback;
        /// Hidden until it has something to say.
        ui::Rect& lastWordsBanner;
        ui::Label& lastWords;
    };

    explicit KingHealthView(const Settings& inSettings) : settings(inSettings) {
        settings.lastWordsBanner.SetVisible(false);
    }

private:
    void OnFrame(float deltaTime) override;

    Settings settings;
    bool isConnected = false;
};

}  // namespace Orvane::Valdrost
