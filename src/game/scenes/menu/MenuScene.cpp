/*
 * Builds the main menu on two canvases, one for the screens and one for the popups. Each of the
 * three tabs has a panel, and one map from tab state to panel ties them together. A tap on a tab
 * sets the state of a shared StateSwitch, which tells both the tab bar's controller and
 * MainMenuController. The battle view is built before the tab bar, because it creates the menu
 * controller that the bar has to notify.
 */
#include "game/scenes/menu/MenuScene.h"

#include "game/scenes/menu/RuneScreen.h"
#include "game/scenes/menu/Scenery.h"
#include "game/scenes/menu/SettingsPopup.h"
#include "game/scenes/menu/TalentScreen.h"
#include "game/scenes/tutorial/MenuTutorial.h"
#include "game/screens/menu/BottomHUDController.h"
#include "game/screens/menu/DebugPanel.h"
#include "game/screens/menu/GemCounter.h"
#include "game/screens/menu/MainMenuController.h"
#include "platform/animation/FeedbackSteps.h"
#include "platform/ui/Sway.h"

namespace Orvane::Valdrost {

namespace {

/// The tabs reach this far below the screen, which hides their lower corners.
constexpr float kTabSunk = 26;
// With 26 of a tab below the screen's edge, a closed one shows kMenuBottomBar - 6 and the open one
// kMenuBottomBar + 22, so the open tab stands 28 higher than its neighbours.
constexpr float kClosedTabHeight = kMenuBottomBar + kTabSunk - 6, kOpenTabHeight = kClosedTabHeight + 28;

MainMenuController& BuildBattleView(ui::Rect& screen, std::map<int, ui::Rect*> panels, const Content& content) {
    const Theme theme{content};
    BuildSky(screen, theme, content.menu.title.sky, kMenuBottomBar - 30, {0.5f, 0.56f});
    BuildLogo(screen, theme, content.menu.title, ui::kTop, {0, -98}).Object().SetLocalScale(Vec3{0.56f});

    auto& showcase = screen.AddChild<ui::Image>("ArenaPicture", ui::Fill(6, 190, 6, 318));
    auto& plate = screen.AddChild<ui::Panel>("Plate", ui::At(ui::kBottom, {0, 256}, {220, 52}),
                                             ui::PanelStyle{theme.colors.ink, 14});
    const RibbonTitle name = theme.Ribbon(screen, ui::At(ui::kBottom, {0, 292}, {280, 66}), "");
    name.label.Object().name = "ArenaName";

    // The controller goes on the screen's parent, not on the screen, which is itself one of the
    // panels handed to it. The screen must therefore already hang under a canvas when this runs.
    auto& menu = screen.Object().Parent()->Add<MainMenuController>(MainMenuController::Settings{
        .panels = std::move(panels),
        .levelDataSO = content.levels,
        .levelShowcase = showcase,
        .levelName = name.label,
        .levelNamePattern = content.menu.battle.arena,
        .levelSubtitle = plate.AddChild<ui::Label>("ArenaTitle", ui::BottomBand(34, 2, 12), theme.GoldText(22)),
        .mainMenuAnimator = showcase.Object().Add<ui::Sway>(ui::SwaySettings{.period = 4.5f, .travel = {0, 7}}),
    });

    const LabelledButton start =
        theme.TextButton(screen, "BattleButton", ui::At(ui::kBottom, {0, 136}, {330, 106}), Tone::Accent,
                         "<sprite=battle> " + content.menu.battle.start, Bind(menu, &MainMenuController::StartGame));
    // The theme's button is restyled after it is made. The face is a reference, so these changes
    // reach the real widget.
    start.face.style.radius = 26;
    start.face.style.outline = 4;
    start.face.style.lip = 10;
    start.face.style.shadow = theme.colors.ink.WithAlpha(0.45f);
    start.face.Object().Add<ui::Sway>(ui::SwaySettings{.period = 1.6f, .pulse = 0.018f});
    return menu;
}

void BuildTabBar(ui::Rect& canvas, MainMenuController& menu, const Content& content) {
    const Theme theme{content};
    auto& bar =
        canvas.AddChild<ui::Panel>("TabBar", ui::BottomBand(kMenuBottomBar - 22), ui::PanelStyle{theme.colors.ink});
    // The row is taller than the bar that holds it and starts 26 below the screen's edge. The
    // negative spacing makes neighbouring tabs overlap by 3.
    auto& row =
        bar.AddChild<ui::Layout>("Tabs", ui::BottomBand(kOpenTabHeight, -kTabSunk, -2),
                                 ui::LayoutSettings{.spacing = {-3, 0}, .align = ui::kBottom, .fillsWidth = true});
    auto& tabSwitch = bar.Object().Add<ui::StateSwitch>();

    const auto addTab = [&](MenuTab state, std::string name, Sprite icon, std::string_view caption) {
        // The battle tab is built at the open height and the others at the closed one, so the row
        // already looks right before the first change of state.
        const bool isOpen = state == kBattleTab;
        // The width of 0 is only a filler, as the row shares out its own width among the tabs.
        auto& face = row.AddChild<ui::Panel>(
            std::move(name), ui::Centred({0, isOpen ? kOpenTabHeight : kClosedTabHeight}), theme.Slab(Tone::Panel, 20));
        face.style.gloss = kWhite.WithAlpha(0.14f);
        // The caption keeps to the part above the screen's edge, and the icon grows as the tab rises.
        auto& helpText =
            face.AddChild<ui::Label>("Caption", ui::BottomBand(24, kTabSunk + 5, 6), theme.Text(22), caption);
        face.AddChild<ui::Image>("Icon", ui::Fill(8, 7, 8, kTabSunk + 31), std::move(icon));
        // The state is captured by value, since the parameter is gone by the time of a tap. The
        // switch is captured by reference and lives on the bar, above the tabs in the tree.
        auto& button =
            face.Object().Add<ui::Button>(Bind(tabSwitch, [&tabSwitch, state] { tabSwitch.SetState(state); }));
        return std::pair{
            state, BottomHUDController::Tab{button, face, helpText, face.Object().Add<ui::HeightTransition>(0.2f)}};
    };
    // The braced list runs addTab from left to right, so the order here is also the order of the
    // tabs on the screen.
    auto& tabs = bar.Object().Add<BottomHUDController>(BottomHUDController::Settings{
        .tabSwitch = tabSwitch,
        .tabs = {addTab(kRunesTab, "RunesTab", {"runes"}, content.menu.runes.tab),
                 addTab(kBattleTab, "BattleTab", {"battle"}, content.menu.battle.tab),
                 addTab(kTalentsTab, "TalentsTab", {"talents"}, content.menu.talents.tab)},
        .colorActive = theme.colors[Tone::Secondary].face,
        .colorInActive = theme.colors[Tone::Panel].face,
        .openHeight = kOpenTabHeight,
        .closedHeight = kClosedTabHeight,
    });
    // Both listeners hang on the same switch, so the look of the tabs and the menu's own state
    // follow a single value.
    tabSwitch.stateChanged.Add(Bind(tabs, &BottomHUDController::OnSegmentChanged));
    tabSwitch.stateChanged.Add(Bind(menu, &MainMenuController::OnStateChanged));
}

void BuildGemCount(ui::Rect& canvas, const Theme& theme) {
    const Pill gems =
        theme.CurrencyPill(canvas, "Gems", ui::At(ui::kTopLeft, {22, -16}, {132, 42}), CurrencyType::CURRENCY_GEM);
    SceneObject& pill = gems.panel.Object();
    auto& pulse = pill.Add<FeedbackPlayer>();
    pulse.Add<PunchStep>(pill, Vec3{0.15f}, 0.35f);
    // The counter is given the pulse, so the player and its step are set up first. The punch acts
    // on the whole pill, icon and number together.
    pill.Add<GemCounter>(gems.count, pulse);
}

void BuildDebugPanel(ui::Rect& canvas, const Theme& theme) {
    // Two buttons of 58 and a gap of 8 fill the height of 124 exactly, so a third button needs a
    // taller column.
    auto& column =
        canvas.AddChild<ui::Layout>("DebugPanel", ui::At(ui::kTopRight, {-12, -92}, {56, 124}), ui::Column(8));
    auto& panel = column.Object().Add<DebugPanel>();
    const ui::Placement button = ui::Centred({56, 58});
    theme.IconButton(column, "GrantCoins", button, Tone::Muted, {"coin"}, Bind(panel, &DebugPanel::OnClickAddCoins));
    theme.IconButton(column, "GrantGems", button, Tone::Muted, {"gem"}, Bind(panel, &DebugPanel::OnAddGems));
}

}  // namespace

void BuildMenuScene(SceneObject& root, const Content& content) {
    const Theme theme{content};
    ui::Canvas& canvas = ui::Canvas::Create(root, "Menu", kScreenCanvas);
    ui::Canvas& popups = ui::Canvas::Create(root, "Popups", kPopupCanvas);

    // The panels are added before the tab bar, the gems and the gear, which therefore lie over
    // them.
    const std::map<int, ui::Rect*> panels{{kRunesTab, &canvas.AddChild("RuneScreen")},
                                          {kBattleTab, &canvas.AddChild("BattleScreen")},
                                          {kTalentsTab, &canvas.AddChild("TalentScreen")}};
    // All three are hidden before they are filled, and the map goes to MainMenuController, which
    // is told of each change of tab.
    for (const auto& [state, panel] : panels) panel->SetVisible(false);
    BuildRuneScreen(*panels.at(kRunesTab), popups, content);
    BuildTalentScreen(*panels.at(kTalentsTab), popups, content);
    // The map is copied into the battle view, so the one here stays usable for the lines below.
    BuildTabBar(canvas, BuildBattleView(*panels.at(kBattleTab), panels, content), content);

    // The gems and the gear hang on the canvas and not on a panel, so hiding a panel does not hide
    // them.
    BuildGemCount(canvas, theme);
    BuildSettings(canvas, ui::At(ui::kTopRight, {-12, -8}, {56, 58}), popups, content, SettingsPlace::Menu);
    BuildMenuTutorial(root, content);
    // Only developer builds get this panel. It is a child of the battle screen, so it disappears
    // together with that screen.
    if (VALDROST_DEVELOPER) BuildDebugPanel(*panels.at(kBattleTab), theme);
}

}  // namespace Orvane::Valdrost
