/*
 * Builds the options panel of a tower and the TowerInteractor that drives it. The two priced
 * buttons come first, because the interactor is given their faces and price labels; their clicks
 * are bound only once it exists. The returned struct refers to the interactor and the button
 * faces, which the scene keeps.
 */
#include "game/scenes/hud/TowerOptions.h"

namespace Orvane::Valdrost {

using namespace ui;

namespace {

/// A button with an icon, and beside it a caption over a price, which is the label returned.
LabelledButton PricedButton(const HudFrame& hud, Rect& panel, std::string name, Placement where, Tone tone, Sprite icon,
                            std::string_view caption) {
    const float height = where.size.y;
    auto& face = panel.AddChild<Panel>(std::move(name), where, hud.theme.Glossy(tone));
    face.AddChild<Image>("Icon", At(kLeft, {8, 3}, Vec2{height * 0.6f}), std::move(icon));
    // The insets take 18 from the height, while the caption and the price take 70% of it. At 70
    // that is 49 of 52, and at 62 it is 43.4 of 44. Below a height of 60 the two would overlap.
    Rect& lines = face.AddChild("Lines", Fill(height * 0.6f + 12, 6, 10, 12));
    lines.AddChild<Label>("Caption", TopBand(height * 0.32f), hud.theme.Text(height * 0.27f), caption);
    Label& price = hud.PricePlate(lines, BottomBand(height * 0.38f), height * 0.31f);
    return {face, face.Object().Add<Button>(), price};
}

/// The countdown with the kinds of enemy that come next, and the buttons beside it.
std::vector<Rect*> KeptClear(const HudFrame& hud) {
    std::vector<Rect*> controls;
    for (const char* name : {"WaveTimer", "WaveButtons"}) {
        // Finds the controls by name, so they must be built before this panel and keep these
        // names. One that is not found is skipped without notice, and the panel may then cover it.
        if (SceneObject* control = hud.screen.Object().FindChild(name)) controls.push_back(&control->Get<Rect>());
    }
    return controls;
}

}  // namespace

TowerOptions BuildTowerOptions(const HudFrame& hud) {
    const Theme& theme = hud.theme;
    const HudData::TowerOptions& texts = hud.texts.towerOptions;
    Rect& panel = hud.screen.AddChild("TowerOptions", Centred({176, 320}));
    // The tag of 30, a gap of 2 and the button of 70 take 102 of these 104. The sell button spans
    // 62 to 124 from the panel's bottom, which leaves 92 open between the two groups.
    auto& column = panel.AddChild<Layout>("Upper", TopBand(104), Column(2, kBottom));
    auto& tag = column.AddChild<Panel>("Tag", Centred({168, 30}), PanelStyle{theme.colors.ink.WithAlpha(0.88f), 15});
    const LabelledButton upgrade =
        PricedButton(hud, column, "UpgradeTower", Centred({156, 70}), Tone::Secondary, {"upgrade"}, texts.upgrade);
    const LabelledButton sell =
        PricedButton(hud, panel, "SellTower", At(kBottom, {0, 62}, {126, 62}), Tone::Danger, {"sell"}, texts.sell);

    auto& interactor = hud.logic.Add<TowerInteractor>(TowerInteractor::Settings{
        .authored = texts,
        .towerLevelData = hud.content.towers,
        .TowerOptionsPanel = panel,
        .UpgradePanel = upgrade.face,
        .titleText = tag.AddChild<Label>("TowerTitle", Fill(10, 0, 10, 0), theme.Text(18)),
        .UpgradeCostText = upgrade.label,
        .SellCostText = sell.label,
        .upgradeRefusal = &theme.RefusalNote(panel, "UpgradeRefusal", At(kTop, {0, 36}, {200, 36})),
        .shortOfCoins = hud.texts.notEnoughCoins,
        .parts = {&tag, &upgrade.face, &sell.face},
        .keepClearOf = KeptClear(hud),
        .bounds = &hud.view,
    });
    upgrade.button.clicked.Add(Bind(interactor, &TowerInteractor::OnUpgradeTowerClicked));
    sell.button.clicked.Add(Bind(interactor, &TowerInteractor::OnSellTowerClicked));
    return {interactor, upgrade.face, sell.face};
}

}  // namespace Orvane::Valdrost
