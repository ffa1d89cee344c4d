#pragma once

#include "platform/animation/FeedbackPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace Orvane::Valdrost {

/// The king's health in the top bar. The king writes the label himself; this fills the bar behind it, and makes
/// room for his last words when he falls with some.
class KingHealthView final : public Component {
public:
    struct Settings {
        ui::ProgressBar& bar;
        ui::Label& label;
        FeedbackPlayer& hurtFeedback;
        /// Where the bar goes when it holds a sentence.
        ui::Placement widened;
    };

    explicit KingHealthView(const Settings& inSettings) : settings(inSettings) {}

private:
    void OnFrame(float deltaTime) override;

    Settings settings;
    bool isConnected = false;
};

}  // namespace Orvane::Valdrost
