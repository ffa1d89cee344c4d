/*
 * Follows the skip button and its introduction through two countdowns, driven by wave events and
 * read from whether the two objects are active.
 */
#include "game/waves/WaveSkipper.h"

#include "platform/ui/Label.h"
#include "support/SceneTest.h"

namespace {

using Orvane::Valdrost::WaveSkipper;
using WaveSkipperTest = SceneTest;

TEST_F(WaveSkipperTest, TheFirstCountdownEverIntroducesTheButtonAndLaterOnesJustShowIt) {
    SceneObject& button = root.AddChild("Button");
    SceneObject& panel = root.AddChild("Panel");
    const WaveSkipper::Settings settings{.btn_CountDownSkip = button,
                                         .introText = panel.Add<ui::Label>(ui::Placement{}, ui::TextStyle{}),
                                         .introPanel = panel};
    const auto shown = [&] { return std::pair{button.IsActive(), panel.IsActive()}; };

    auto& first = root.Add<WaveSkipper>(settings);
    EventController::TriggerEvent(EventID::EVENT_WAVE_START, 1);
    host.RunSeconds(0.9f);
    EXPECT_EQ(shown(), std::pair(false, false));
    // The introduction waits about a second: nothing shows after 0.9 seconds, and both objects do
    // after 1.1.
    host.RunSeconds(0.2f);
    EXPECT_EQ(shown(), std::pair(true, true));
    host.RunSeconds(2);
    EXPECT_EQ(shown(), std::pair(true, false));
    EventController::TriggerEvent(EventID::EVENT_WAVE_SPAWN_START);
    EXPECT_EQ(shown(), std::pair(false, false));

    // Both skippers drive the same button and panel, so the first is switched off before the
    // second takes over.
    first.SetEnabled(false);
    auto& next = root.Add<WaveSkipper>(settings);
    EventController::TriggerEvent(EventID::EVENT_WAVE_START, 1);
    // No time has run since the event: once the introduction has been given, the button comes at
    // once and without the panel.
    EXPECT_EQ(shown(), std::pair(true, false));
    next.SkipWaveCountdown();
    EXPECT_EQ(shown(), std::pair(false, false));
}

}  // namespace
