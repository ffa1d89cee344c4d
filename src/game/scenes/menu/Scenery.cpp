/*
 * Draws backdrops, a heading band and a logo by adding children to the rect that it is given.
 * Later children lie over earlier ones, so the order of the calls is the order of the layers: a
 * sky or starfield comes before the content that stands on it. Nothing is kept between calls, and
 * the movement is left to the ui::Sway components attached here.
 */
#include "game/scenes/menu/Scenery.h"

#include "platform/core/Random.h"
#include "platform/ui/Sway.h"

namespace Orvane::Valdrost {

void BuildSky(ui::Rect& screen, const Theme& theme, ui::Gradient sky, float horizon, Vec2 sun) {
    screen.AddChild<ui::Panel>("Sky", ui::Fill(0, 0, 0, horizon), ui::PanelStyle{sky});
    theme.Rays(screen, ui::Around(sun, {}, {900, 900}), kWhite.WithAlpha(0.3f));

    // Anchors are shares of the screen, counted from its bottom left. The periods have no common
    // factor, so the clouds do not drift in step: those of 17 and 23 meet again only every 391.
    const struct {
        Vec2 anchor;
        float width, period, opacity;
    } clouds[] = {{{0.06f, 0.80f}, 170, 17, 0.85f},
                  {{0.93f, 0.71f}, 200, 23, 0.9f},
                  {{0.74f, 0.92f}, 104, 29, 0.45f},
                  {{0.10f, 0.58f}, 120, 19, 0.7f}};
    for (const auto& [anchor, width, period, opacity] : clouds) {
        auto& cloud = screen.AddChild<ui::Image>("Cloud", ui::Around(anchor, {}, {width, width / 2}), Sprite{"cloud"},
                                                 kWhite.WithAlpha(opacity));
        cloud.Object().Add<ui::Sway>(ui::SwaySettings{.period = period, .travel = {26, 0}});
    }
    // Starts 2 below the sky's lower edge, so that no seam shows between the two.
    screen.AddChild<ui::Image>("Mountains", ui::At(ui::kBottom, {0, horizon - 2}, {560, 420}), Sprite{"mountains"});
}

void BuildStarfield(ui::Rect& screen, const Theme& theme, ui::Gradient backdrop) {
    constexpr int kStars = 36;
    screen.AddChild<ui::Panel>("Backdrop", ui::Fill(), ui::PanelStyle{backdrop});
    Random random;
    for (int i = 0; i < kStars; ++i) {
        // Only the sideways place is random. Each star has its own band of height, from 0.5 / 36 =
        // 0.014 up to 35.5 / 36 = 0.986, so the stars cannot bunch up at one level.
        const Vec2 anchor{random.Value(), (float(i) + 0.5f) / kStars};
        const Color tint = theme.colors.softText.WithAlpha(random.Range(0.15f, 0.6f));
        auto& star = screen.AddChild<ui::Image>("Star", ui::Around(anchor, {}, Vec2{random.Range(8, 21)}),
                                                Sprite{"sparkle"}, tint);
        star.Object().Add<ui::Sway>(ui::SwaySettings{.period = random.Range(2, 5), .pulse = 0.3f});
    }
}

void BuildHeading(ui::Rect& screen, const Theme& theme, std::string_view text) {
    // Its sides and top lie off the screen.
    constexpr float kOverhang = 24;
    // The band is 80 + 24 = 104 high and begins 24 above the screen, so its lower edge falls at
    // kMenuTopBar.
    auto& band = theme.Panel(screen, "Heading", ui::TopBand(kMenuTopBar + kOverhang, -kOverhang, -kOverhang));
    band.AddChild<ui::Label>("Title", ui::At(ui::kBottom, {0, 18}, {180, 48}), theme.Text(36), text);
}

ui::Rect& BuildLogo(ui::Rect& screen, const Theme& theme, const MenuContent::Title& title, Vec2 anchor, Vec2 offset) {
    ui::Rect& logo = screen.AddChild("Logo", ui::Around(anchor, offset, {500, 300}));
    logo.AddChild<ui::Image>("Crest", ui::At(ui::kTop, {}, {300, 225}), Sprite{"crest"});
    theme.Ribbon(logo, ui::At(ui::kBottom, {}, {270, 48}), title.tagline, Tone::Danger);

    logo.AddChild<ui::Panel>("Backing", ui::At(ui::kBottom, {0, 58}, {440, 66}), ui::PanelStyle{theme.colors.ink, 12});

    // The name stands on a thicker, darker copy of itself.
    const ui::Placement line = ui::At(ui::kBottom, {0, 66}, {490, 84});
    ui::TextStyle letters = theme.GoldText(86, ui::kBottom);
    ui::TextStyle depth = letters;
    depth.color = theme.colors[Tone::Accent].lip;
    depth.outline = 0.11f;
    letters.outline = 0;
    // Must be added before the name, or it would cover it. Lying 4 lower, it shows as a dark edge
    // beneath the letters.
    logo.AddChild<ui::Label>("Depth", line, depth, title.logo).Object().SetLocalPosition({0, -4, 0});
    logo.AddChild<ui::Label>("Name", line, letters, title.logo);
    return logo;
}

}  // namespace Orvane::Valdrost
