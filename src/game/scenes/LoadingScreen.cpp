#include "game/scenes/LoadingScreen.h"

#include "platform/animation/FeedbackSteps.h"
#include "platform/ui/Canvas.h"

namespace Orvane::Valdrost {

LoadingScreen BuildLoadingScreen(SceneObject& parent, const Content& /*content*/) {
    constexpr int kAboveEverything = 100;
    auto& screen = ui::Canvas::Create(parent, "Loading", kAboveEverything).AddChild("LoadingScreen");
    screen.blocksPointer = true;
    auto& busy = screen.AddChild("Busy");
    busy.SetVisible(false);

    auto& closing = screen.Object().Add<FeedbackPlayer>();
    closing.Add<ProgressStep>(0.3f, Ease::InQuad, [&screen](float t) { screen.SetOpacity(1 - t); });
    auto& manager = screen.Object().Add<LoadingSceneUIManager>(LoadingSceneUIManager::Settings{
        .progressSlider = screen.AddChild<ui::ProgressBar>("Progress", ui::BottomBand(28, 140, 90), ui::BarStyle{}),
        .titleImage = screen.AddChild("Title").Object(),
        .closeUIFeedback = closing,
    });
    return {manager, busy.Object()};
}

}  // namespace Orvane::Valdrost
