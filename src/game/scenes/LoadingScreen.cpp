/*
 * Builds the loading screen from a picture, made of sky, hill, logo, spinner and progress bar, and
 * a cover in the sky's colour. Closing is one feedback player with two steps that both drive the
 * cover's opacity, first up and then down. The manager is given the parts it works with, and the
 * caller gets the manager and the spinner.
 */
#include "game/scenes/LoadingScreen.h"

#include "game/scenes/menu/Scenery.h"
#include "platform/animation/FeedbackSteps.h"
#include "platform/ui/Sway.h"

namespace Orvane::Valdrost {

namespace {

/// The picture dips into the sky's colour, which then clears from the new scene. A picture of many layers never
/// fades itself: its layers would show through one another, and the logo would be seen twice.
constexpr float kDipSeconds = 0.12f, kClearSeconds = 0.22f;
// Given to both the sky and the logo, so that the two stay lined up.
constexpr Vec2 kLogoAnchor{0.5f, 0.76f};

/// The king and two towers on a green hill.
void BuildHill(ui::Rect& screen, const MenuContent::Title& title) {
    // The title needs at least three heroes: the one at index 1 stands in the middle, with 0 and 2
    // set 172 to either side.
    screen.AddChild<ui::Image>("Hill", ui::At(ui::kBottom, {0, -4}, {560, 330}), Sprite{"hill"});
    screen.AddChild<ui::Image>("Hero", ui::At(ui::kBottom, {0, 236}, {270, 270}), title.heroes[1]);
    screen.AddChild<ui::Image>("Hero", ui::At(ui::kBottom, {-172, 184}, {176, 200}), title.heroes[0]);
    screen.AddChild<ui::Image>("Hero", ui::At(ui::kBottom, {172, 184}, {176, 200}), title.heroes[2]);
}

}  // namespace

LoadingScreen BuildLoadingScreen(SceneObject& parent, const Content& content) {
    const Theme theme{content};
    const MenuContent::Title& title = content.menu.title;
    ui::Rect& screen = ui::Canvas::Create(parent, "Loading", kLoadingCanvas).AddChild("LoadingScreen");
    screen.blocksPointer = true;
    ui::Rect& picture = screen.AddChild("LoadingPicture");
    BuildSky(picture, theme, title.sky, 170, kLogoAnchor);
    BuildHill(picture, title);
    SceneObject& logo = BuildLogo(picture, theme, title, kLogoAnchor, {}).Object();

    auto& busy = picture.AddChild<ui::Image>("Busy", ui::At(ui::kBottom, {0, 64}, {64, 64}), Sprite{"spinner"},
                                             theme.colors.ink);
    busy.Object().Add<ui::Sway>(ui::SwaySettings{.spin = 300});
    // Hidden at first; the caller can show it through the object returned below.
    busy.SetVisible(false);
    auto& cover = screen.AddChild<ui::Panel>("LoadingCover", ui::Fill(), ui::PanelStyle{title.sky});
    cover.SetOpacity(0);

    auto& closing = screen.Object().Add<FeedbackPlayer>();
    // The cover rises from 0 to 0.12 s. The second step waits out that time and ends at 0.34 s;
    // without its delay both would set the opacity at once.
    closing.Add<ProgressStep>(kDipSeconds, Ease::OutQuad, [&cover](float progress) { cover.SetOpacity(progress); });
    closing
        .Add<ProgressStep>(kClearSeconds, Ease::InQuad,
                           [&cover, &picture](float progress) {
                               // Hidden as the step begins, while the cover is still opaque, so
                               // the change is not seen. Later calls merely repeat it.
                               picture.SetVisible(false);
                               cover.SetOpacity(1 - progress);
                           })
        .delay = kDipSeconds;
    auto& manager = screen.Object().Add<LoadingSceneUIManager>(LoadingSceneUIManager::Settings{
        .progressSlider =
            picture.AddChild<ui::ProgressBar>("Progress", ui::BottomBand(32, 80, 80), theme.Bar(Tone::Accent, 32)),
        .titleImage = logo,
        .closeUIFeedback = closing,
        .picture = picture,
        .cover = cover,
    });
    return {manager, busy.Object()};
}

}  // namespace Orvane::Valdrost
