#include "game/scenes/hud/TopBar.h"

#include "game/scenes/menu/SettingsPopup.h"
#include "game/screens/hud/CurrencyUIHandler.h"
#include "game/screens/hud/KingHealthView.h"

namespace Orvane::Valdrost {

using namespace ui;

namespace {

constexpr float kFirstRow = -12;
constexpr float kSecondRow = -64;

ProgressBar& AddBar(const HudFrame& hud, Rect& parent, std::string name, Placement where, Tone tone) {
    BarStyle style = hud.theme.Bar(tone, where.size.y);
    style.seconds = 0.5f;
    return parent.AddChild<ProgressBar>(std::move(name), where, style);
}

/// Built after the second row, which his last words cover when he falls: neither the experience nor the waves
/// matter then, and the counters above them stay in view.
void BuildKingHealth(const HudFrame& hud, Rect& bar) {
    auto& health = AddBar(hud, bar, "KingHealth", At(kTopLeft, {324, kFirstRow}, {140, 38}), Tone::Danger);
    health.style.trail = kWhite;
    auto& crown = health.AddChild<Image>("Crown", Around(kLeft, {10, 2}, {48, 48}), Sprite{"crown"});
    const PanelStyle plate{hud.theme.colors.ink.WithAlpha(0.92f), 22, 3, hud.theme.colors[Tone::Danger].face.top};
    auto& banner = bar.AddChild<Panel>("KingLastWords", Fill(), plate);
    // Over the level badge and the skull too, which stand out of their bars.
    banner.SetPlace({kTopLeft, kTopRight, kTopLeft, {10, kSecondRow + 7}, {-20, 44}});
    hud.logic.Add<KingHealthView>(KingHealthView::Settings{
        .bar = health,
        .label = health.AddChild<Label>("KingHealthText", Fill(36, 0, 12, 0), hud.theme.Text(23)),
        .hurtFeedback = AddPulse(crown, 0.4f),
        .lastWordsBanner = banner,
        .lastWords = banner.AddChild<Label>("Line", Fill(14, 0, 14, 3), hud.theme.Text(21)),
    });
}

}  // namespace

TopBar BuildTopBar(const HudFrame& hud) {
    const Theme& theme = hud.theme;
    // It reaches past the screen's edges, so that only its lower lip shows. Loot flies over it to its counters.
    auto& slab = theme.Panel(hud.loot, "TopBar", TopBand(hud.topBarHeight + 20, -20, -6));
    hud.Follow(slab, [](BarHeights bars) { return TopBand(bars.top + 20, -20, -6); });
    Rect& bar = slab.AddChild("Rows", BottomBand(hud.topBarHeight, 0, 6));

    const Pill coins =
        theme.CurrencyPill(bar, "Coins", At(kTopLeft, {18, kFirstRow}, {146, 38}), CurrencyType::CURRENCY_COIN);
    const Pill gems =
        theme.CurrencyPill(bar, "Gems", At(kTopLeft, {182, kFirstRow}, {120, 38}), CurrencyType::CURRENCY_GEM);
    // Over the loot that flies past it, like every control but the counters that the loot flies into.
    Rect& over = hud.screen.AddChild("TopControls");
    hud.Follow(over, [height = hud.topBarHeight](BarHeights bars) { return TopBand(height, bars.top - height); });
    Button& gear =
        BuildSettings(over, At(kTopRight, {-10, -6}, {54, 54}), hud.popups, hud.content, SettingsPlace::Match);

    auto& experience = AddBar(hud, bar, "Experience", At(kTopLeft, {30, kSecondRow - 3}, {226, 24}), Tone::Epic);
    Label& level = hud.LevelBadge(experience, Around(kLeft, {2, 0}, {38, 38}));
    Rect& badge = level.Object().Parent()->Get<Rect>();
    auto& waves = AddBar(hud, bar, "Waves", At(kTopRight, {-12, kSecondRow - 1}, {236, 28}), Tone::Good);
    waves.AddChild<Image>("Skull", Around(kLeft, {2, 0}, {38, 38}), Sprite{"skull"});
    BuildKingHealth(hud, bar);

    hud.logic.Add<CurrencyUIHandler>(CurrencyUIHandler::Settings{
        .coinText = coins.count,
        .gemText = gems.count,
        .xpLevelText = level,
        .xpSlider = experience,
        .coinFeedback = AddPulse(coins.icon, 0.3f),
        .xpFeedback = AddPulse(badge, 0.25f),
        .settingsButton = gear.Object(),
    });
    return {coins, badge, waves, waves.AddChild<Label>("WaveText", Fill(20, 0, 8, 0), theme.Text(18))};
}

}  // namespace Orvane::Valdrost
