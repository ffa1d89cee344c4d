/*
 * Lays the battle's overlays on the field and loot canvases and describes the pools that feed
 * them. No pooled object is made here: each pool carries a template function, for the pooler to
 * run later. Those functions own copies of the theme or flight settings, since the frame passed in
 * does not last that long. Bars, markers and loot each have a parent of their own for their pooled
 * objects.
 */
#include "game/scenes/hud/FieldOverlays.h"

#include "game/progression/FXManager.h"
#include "game/progression/WispView.h"
#include "game/screens/hud/EnemyHealthTracker.h"
#include "game/screens/hud/EnemyTracker.h"
#include "platform/ui/FloatingNumbers.h"

namespace Orvane::Valdrost {

using namespace ui;
using Helper::ObjectPooling::PoolItem;

namespace {

constexpr float kMarkerSize = 40;

// `tag` is only a view, so it is copied into a string, which names both the pool and its template.
// `build` is stored, and must not refer to locals of its caller.
PoolItem Pool(std::string_view tag, int size, const Rect& parent, std::function<void(SceneObject&)> build) {
    const std::string name{tag};
    return {.tag = name,
            .objectTemplate = {name, std::move(build)},
            .size = size,
            .dynamic = true,
            .parent = &parent.Object()};
}

PoolItem LootPool(const HudFrame& hud, std::string_view tag, const FlightSettings& flight) {
    return Pool(tag, 48, hud.loot, [flight](SceneObject& loot) {
        // The inner call runs first: the particle is added to the object and then handed to the
        // view.
        loot.Add<WispView>(loot.Add<FlyingParticle>(Centred({26, 26}), flight));
    });
}

void BuildBossBar(const Theme& theme, SceneObject& object) {
    BarStyle style = theme.Bar(Tone::Danger, 18);
    // The radius of 9 is half the bar's height of 18, which rounds its ends fully.
    style.track = {theme.colors.ink, 9, 2, theme.colors.goldText.bottom};
    style.padding = 4;
    style.trail = kWhite;
    style.seconds = 0.6f;
    // The root has no size and only marks a point. The bar is centred on it, so placing the root
    // places the middle of the bar.
    auto& bar = object.Add<Rect>(Centred(Vec2{0})).AddChild<ProgressBar>("BossBar", Centred({104, 18}), style);
    bar.AddChild<Image>("Skull", Around(kLeft, {-4, 0}, {28, 28}), Sprite{"skull"});
    object.Add<EnemyHealthBridge>(bar);
}

void BuildMarker(const Theme& theme, SceneObject& object) {
    auto& marker = object.Add<Rect>(Centred(Vec2{kMarkerSize}));
    // The pointer is apart from the disc, so that it can turn about the marker's centre while the
    // portrait stays upright. The disc is added later and covers the inner half of the arrow,
    // leaving 13 of its 26 showing.
    Rect& pointer = marker.AddChild("Pointer");
    pointer.AddChild<Image>("Arrow", Around(kTop, {0, 0}, {26, 26}), Sprite{"arrow"},
                            theme.colors[Tone::Danger].face.top);
    auto& disc = marker.AddChild<Panel>("Marker", Fill(),
                                        PanelStyle{theme.colors[Tone::Danger].face, 20, 2.5f, theme.colors.ink});
    object.Add<EnemyMarker>(disc.AddChild<Image>("Portrait", Fill(4)), pointer.Object());
}

}  // namespace

std::vector<PoolItem> BuildFieldOverlays(const HudFrame& hud, const TopBar& topBar) {
    // A copy for the templates below to capture by value. Capturing `hud` would leave them with a
    // reference to a frame that is gone.
    const Theme theme = hud.theme;
    Rect& bars = hud.field.AddChild("Bars");
    hud.field.AddChild<FloatingNumbers>("Numbers", Fill(), std::vector{theme.Text(16), theme.GoldText(25)});
    hud.logic.Add<EnemyHealthTracker>(hud.content.enemies, bars);
    // It passes below the wave timer and the buttons in the top corners.
    Rect& rail = hud.view.AddChild("Rail", Fill(34, 122, 34, 34));
    // The rail's inset of 34 leaves room for a whole marker: from a centre on the rail, the disc
    // reaches 20 outwards and the arrow 13 more, 33 in all.
    hud.logic.Add<EnemyTracker>(hud.content.enemies, hud.view, rail);
    hud.logic.Add<FXManager>(FXManager::Settings{hud.content.economy.loot, topBar.levelBadge, topBar.coins.icon});
    // The tags are constants of the classes that use the pools, so the two sides cannot drift
    // apart.
    return {
        LootPool(hud, FXManager::TAG_COIN, {.sprite = {"coin"}, .toss = {30, 60}}),
        LootPool(hud, FXManager::TAG_WISP,
                 {.sprite = {"xp"}, .seconds = 0.85f, .toss = {-50, 20}, .trail = theme.colors[Tone::Epic].face.top}),
        Pool(EnemyHealthTracker::kBarPool, 2, bars, [theme](SceneObject& object) { BuildBossBar(theme, object); }),
        Pool(EnemyTracker::iconPoolTag, 16, rail, [theme](SceneObject& object) { BuildMarker(theme, object); }),
    };
}

}  // namespace Orvane::Valdrost
