/*
 * Builds the countdown, the wave alert, the gate marks and the skip and restart buttons, and gives
 * them to their controllers. The top bar must exist first, since the alert's controller also
 * drives the progress bar and text that TopBar carries. Elements under the bar are placed through
 * FollowUnderTopBar, so their offsets count from just below the bar and not from the screen's
 * edge. Restarting is asked for in a popup of its own, and the view behind it is returned to the
 * caller.
 */
#include "game/scenes/hud/WaveControls.h"

#include "game/screens/hud/EnemyIndicator.h"
#include "game/screens/hud/PauseWhileOpen.h"
#include "game/screens/hud/UiWaveTimer.h"
#include "game/screens/hud/WorldPin.h"
#include "game/waves/WaveSkipper.h"
#include "platform/ui/Sway.h"

#include <set>

namespace Orvane::Valdrost {

using namespace ui;

namespace {

/// Just under the top bar, as tall as it now is.
void FollowUnderTopBar(const HudFrame& hud, Rect& element, Placement where) {
    // The placement is captured by value, because the callback can run long after this call has
    // returned. Offsets grow upwards, so the bar's height is subtracted: with a bar of 100, an
    // offset of -170 becomes -278.
    hud.Follow(element, [where](BarHeights bars) {
        Placement under = where;
        under.offset.y -= bars.top + 8;
        return under;
    });
}

/// The most kinds of enemy in any one wave.
std::size_t MostKinds(const EnemyWavesConfig& waves) {
    std::size_t most = 0;
    for (const Wave& wave : waves.waves) {
        // The set is new for each wave and drops repeats, so a wave with two entries of one kind
        // and one of another counts 2. A configuration without waves gives 0.
        std::set<EnemyType> kinds;
        for (const EnemySpawnInfo& entry : wave.EnemySpawnInfos) kinds.insert(entry.EnemyType);
        most = std::max(most, kinds.size());
    }
    return most;
}

void BuildTimer(const HudFrame& hud) {
    const Theme& theme = hud.theme;
    Rect& timer = hud.screen.AddChild("WaveTimer");
    FollowUnderTopBar(hud, timer, At(kTopLeft, Vec2{0}, {140, 38}));
    // Starts hidden; the container goes to UiWaveTimer below as containerMain.
    timer.SetVisible(false);
    const PanelStyle pill{theme.colors[Tone::Well].face, 19, 3, theme.colors.ink};
    auto& clock = timer.AddChild<Panel>("Clock", At(kLeft, {8, 0}, {120, 36}), pill);
    clock.AddChild<Image>("Icon", Around(kLeft, {16, 1}, {38, 38}), Sprite{"timer"});
    // A banner that comes out of the screen's edge: its other end lies well beyond it.
    auto& ribbon = timer.AddChild<Panel>("WaveRibbon", At(kLeft, {-28, 0}, {240, 42}), theme.Slab(Tone::Secondary, 14));

    auto& kinds = timer.AddChild<Layout>("Kinds", At(kTopLeft, {8, -43}, {120, 0}), Row(2, kTopLeft));
    std::vector<Image*> icons;
    // One portrait for each kind in the most varied wave, so no wave has more kinds than there are
    // pictures. Three badges of 36 with gaps of 2 take 112 of the row's 120.
    while (icons.size() < MostKinds(hud.arena.waves)) {
        auto& badge = kinds.AddChild<Panel>("Kind", Centred({36, 36}),
                                            PanelStyle{theme.colors[Tone::Card].face, 11, 2, theme.colors.ink});
        icons.push_back(&badge.AddChild<Image>("Portrait", Fill(2)));
    }

    auto& animator = timer.Object().Add<Animator>(hud.content.assets->rigs.Get("wave_timer"));
    Animate(animator, "ribbon", ribbon);
    // Starts transparent, and the animator knows it as "ribbon". It begins 28 beyond the screen's
    // edge, so the text's inset of 40 puts the words 12 inside.
    ribbon.SetOpacity(0);
    hud.logic.Add<UiWaveTimer>(UiWaveTimer::Settings{
        .authored = hud.texts.waveTimer,
        .wavesConfig = hud.arena.waves,
        .enemyDatabase = hud.content.enemies,
        .animator = animator,
        .enemyIcons = icons,
        .containerMain = timer,
        .containerRibbon = ribbon,
        .waveTimerText = clock.AddChild<Label>("WaveTime", Fill(36, 0, 10, 0), theme.Text(21)),
        .waveTimerRibbonText = ribbon.AddChild<Label>("RibbonText", Fill(40, 0, 12, 4), theme.Text(20)),
    });
}

std::vector<SpawnIndicator> BuildGateMarks(const HudFrame& hud) {
    std::vector<SpawnIndicator> marks;
    for (const Vec2i gate : hud.arena.map.gates) {
        Rect& mark = hud.view.AddChild("GateMark", Centred({52, 52}));
        // The pin sits on the mark and the sway on the icon inside it, so the pulse does not
        // disturb the mark's place over the gate.
        mark.Object().Add<WorldPin>(hud.arena.map.PositionOf(gate) + kUp * 6.0f, hud.view);
        mark.AddChild<Image>("Icon", Fill(4), Sprite{"warning"})
            .Object()
            .Add<Sway>(SwaySettings{.period = 0.5f, .pulse = 0.12f});
        // The size is read before the mark is added, so the first gate gets 0 and the third gets
        // 2. The order of the map's gates must therefore match the values of SpawnLocations.
        marks.push_back({mark.Object(), static_cast<SpawnLocations>(marks.size())});
    }
    return marks;
}

void BuildSkip(const HudFrame& hud, Rect& corner) {
    const HudData::Skip& texts = hud.texts.skip;
    const LabelledButton skip = hud.theme.TextButton(corner, "Skip", Centred({112, 52}), Tone::Accent, texts.caption);
    // The label ends at 112 - 42 = 70 and the icon, 30 wide and 11 in from the right, starts at
    // 71.
    skip.label.SetPlace(Fill(10, 0, 42, 4));
    skip.face.AddChild<Image>("Icon", At(ui::kRight, {-11, 3}, {30, 30}), Sprite{"skip"});

    auto& bubble = hud.screen.AddChild<Panel>("SkipIntro", Fill(), hud.theme.Slab(Tone::Panel));
    FollowUnderTopBar(hud, bubble, At(kTopRight, {-8, -84}, {224, 72}));
    // The arrow points at the skip button: its middle lies 8 + 38 + 18 = 64 from the screen's
    // edge, and so does the middle of the button, at 8 + 56.
    auto& arrow = bubble.AddChild<Image>("Arrow", At(kTopRight, {-38, 28}, {36, 36}), Sprite{"arrow"},
                                         hud.theme.colors.goldText.bottom);
    arrow.Object().Add<Sway>(SwaySettings{.period = 0.7f, .travel = {0, 4}});
    auto& skipper = hud.logic.Add<WaveSkipper>(WaveSkipper::Settings{
        .btn_CountDownSkip = skip.face.Object(),
        .fTUEText = texts.introduction,
        .introText = bubble.AddChild<Label>("Text", Fill(12, 8, 12, 12), hud.theme.Prose(19)),
        .introDelay = texts.introDelay,
        .introDuration = texts.introDuration,
        .introPanel = bubble.Object(),
    });
    skip.button.clicked.Add(WithClick(Bind(skipper, &WaveSkipper::SkipWaveCountdown)));
}

ReplayButtonView& BuildRestart(const HudFrame& hud, Rect& corner) {
    const Theme& theme = hud.theme;
    const HudData::Restart& texts = hud.texts.restart;
    const PopupFrame popup = hud.Popup("RestartPopup", {420, 360}, texts.title);
    PauseWhileOpen(popup.window);
    theme.CloseButton(popup.body, "CloseRestart", WithClick(Bind(popup.window, &Window::TurnOff)));

    // This button only opens the popup. The requests for a replay come from the two buttons
    // inside, which are bound to the view and so are built after it.
    Button& opener = theme.IconButton(corner, "Restart", Centred({52, 52}), Tone::Secondary, {"restart"},
                                      WithClick(Bind(popup.window, &Window::TurnOn)));
    auto& view = hud.logic.Add<ReplayButtonView>(opener.Object());
    // The restart button starts hidden, and the view is what brings it back.
    view.HideButton();

    popup.body.AddChild<Label>("Explanation", TopBand(92, 56, 34), theme.Prose(22), texts.explanation);
    theme.TextButton(popup.body, "RestartWave", At(kBottom, {0, 118}, {320, 72}), Tone::Accent, texts.wave,
                     WithClick(Bind(view, &ReplayButtonView::RequestReplayWave)));
    theme.TextButton(popup.body, "RestartArena", At(kBottom, {0, 34}, {320, 68}), Tone::Secondary, texts.level,
                     WithClick(Bind(view, &ReplayButtonView::RequestReplayLevel)));
    return view;
}

}  // namespace

void BuildWaveDisplay(const HudFrame& hud, const TopBar& topBar) {
    BuildTimer(hud);
    Rect& alert = hud.screen.AddChild("WaveAlert");
    FollowUnderTopBar(hud, alert, At(kTop, {0, -170}, {360, 66}));
    const RibbonTitle banner = hud.theme.Ribbon(alert, Centred({360, 66}), {}, Tone::Danger);
    // The alert is both the window and its body, as it has no scrim around it. Its ribbon starts
    // without words, and the label is passed on as waveText.
    hud.logic.Add<EnemyIndicator>(EnemyIndicator::Settings{
        .authored = hud.texts.waveAlert,
        .enemyWavesConfig = hud.arena.waves,
        .spawnIndicators = BuildGateMarks(hud),
        .waveIndicator = Window::AddTo(alert, alert),
        .waveText = banner.label,
        .progressBar = topBar.waveProgress,
        .WaveProgressText = topBar.waveText,
    });
}

ReplayButtonView& BuildWaveButtons(const HudFrame& hud) {
    // TowerOptions looks this row up by its name to keep clear of it, so renaming it here alone
    // would break that.
    auto& corner = hud.screen.AddChild<Layout>("WaveButtons", Fill(), Row(8, ui::kRight));
    FollowUnderTopBar(hud, corner, At(kTopRight, {-8, 0}, {180, 52}));
    // Restart is added first, so skip stands at the right end of the row, where the introduction's
    // arrow expects it.
    ReplayButtonView& restart = BuildRestart(hud, corner);
    BuildSkip(hud, corner);
    return restart;
}

}  // namespace Orvane::Valdrost
