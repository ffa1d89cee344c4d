#include "game/scenes/LoadingScreen.h"

#include "game/scenes/menu/Scenery.h"
#include "platform/animation/FeedbackSteps.h"
#include "platform/ui/Sway.h"

namespace Orvane::Valdrost {

namespace {

constexpr float kCloseSeconds = 0.3f;
constexpr Vec2 kLogoAnchor{0.5f, 0.76f};

/// The king and two towers on a green hill.
void BuildHill(ui::Rect& screen, const MenuContent::Title& title) {
    screen.AddChild<ui::Image>("Hill", ui::At(ui::kBottom, {0, -4}, {560, 330}), Sprite{"hill"});
    screen.AddChild<ui::Image>("Hero", ui::At(ui::kBottom, {0, 236}, {270, 270}), title.heroes[1]);
    screen.AddChild<ui::Image>("Hero", ui::At(ui::kBottom, {-172, 184}, {176, 200}), title.heroes[0]);
    screen.AddChild<ui::Image>("Hero", ui::At(ui::kBottom, {172, 184}, {176, 200}), title.heroes[2]);
}

}  // namespace

LoadingScreen BuildLoadingScreen(SceneObject& parent, const Content& content) {
    const Theme theme{content.theme};
    const MenuContent::Title& title = content.menu.title;
    ui::Rect& screen = ui::Canvas::Create(parent, "Loading", kLoadingCanvas).AddChild("LoadingScreen");
    screen.blocksPointer = true;
    BuildSky(screen, theme, title.sky, 170, kLogoAnchor);
    BuildHill(screen, title);
    SceneObject& logo = BuildLogo(screen, theme, title, kLogoAnchor, {}).Object();

    auto& busy =
        screen.AddChild<ui::Image>("Busy", ui::At(ui::kBottom, {0, 64}, {64, 64}), Sprite{"spinner"}, theme.colors.ink);
    busy.Object().Add<ui::Sway>(ui::SwaySettings{.spin = 300});
    busy.SetVisible(false);

    auto& closing = screen.Object().Add<FeedbackPlayer>();
    closing.Add<ProgressStep>(kCloseSeconds, Ease::InQuad, [&screen, &logo](float progress) {
        screen.SetOpacity(1 - progress);
        logo.SetLocalScale(Vec3{1 + 0.25f * progress});
    });
    auto& manager = screen.Object().Add<LoadingSceneUIManager>(LoadingSceneUIManager::Settings{
        .progressSlider =
            screen.AddChild<ui::ProgressBar>("Progress", ui::BottomBand(32, 80, 80), theme.Bar(Tone::Accent, 32)),
        .titleImage = logo,
        .closeUIFeedback = closing,
    });
    return {manager, busy.Object()};
}

}  // namespace Orvane::Valdrost
