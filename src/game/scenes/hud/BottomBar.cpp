/*
 * Builds the bar at the foot of the screen: a strip with two upgrade controls, a tray of tower
 * cards under it, and a drawer for upgrading by type. The order follows what each part needs. The
 * upgrade-all control comes first because the cards' controller takes its price label, and the
 * drawer comes before the button that opens it. The controllers of the cards and of the
 * upgrade-all control sit on the frame's logic object, apart from the panels that they work on.
 */
#include "game/scenes/hud/BottomBar.h"

#include "game/save/GameDataManager.h"
#include "game/screens/hud/CloseAtGameOver.h"
#include "game/screens/hud/InGameBottomBar.h"
#include "game/screens/hud/TowerUpgradeAll.h"
#include "game/screens/hud/TowerUpgradePanel.h"
#include "platform/animation/FeedbackSteps.h"

namespace Orvane::Valdrost {

using namespace ui;

namespace {

/// The two upgrade controls share a strip along the top of the bar, so that the cards have its whole width.
constexpr float kStripHeight = 48;
// Used twice: between the two halves of the strip, and between the strip and the tray.
constexpr float kStripGap = 6;
constexpr int kDrawerColumns = 7;
constexpr float kDrawerGap = 4;
/// The width of the drawer's grid of cards, within the panel's margins.
constexpr float kDrawerWidth = Canvas::kReferenceSize.x - 12;
/// A drawer card is never larger than this, and as tall as this share of its width.
constexpr float kWidestDrawerCard = 124, kDrawerCardShape = 1.3f;

/// Across a card, between two shares of its height, so that it fits a card of any size.
constexpr Placement Across(float from, float to, float margin) {
    // The anchors stretch with the card, and the negative width takes the margin off both sides:
    // on a card 100 wide, a margin of 16 leaves 100 - 32 = 68.
    return {{0, from}, {1, to}, kCentre, Vec2{0}, {-2 * margin, 0}};
}

// The parts of a card that depend on its tower. They are references only; the card's object tree
// owns the elements.
struct CardFace {
    Image& picture;
    Label &name, &price, &level;
};

/// The level badge straddles the top left corner, clear of the model.
CardFace DressCard(const HudFrame& hud, Rect& card) {
    hud.theme.Glow(card, Around({0.5f, 0.7f}, Vec2{0}, {54, 54}), kWhite.WithAlpha(0.35f));
    // A braced list is evaluated from left to right, so the children are added in this order. The
    // name overlaps the picture slightly, between 0.46 and 0.48 of the height, and is added after
    // it.
    return {
        card.AddChild<Image>("Picture", Across(0.46f, 0.97f, 16)),
        card.AddChild<Label>("Name", Across(0.32f, 0.48f, 3), hud.theme.Text(14)),
        hud.PricePlate(card, Across(0.07f, 0.31f, 4), 17),
        hud.LevelBadge(card, At(kTopLeft, {-6, 6}, {20, 20})),
    };
}

TowerSpawnButton& BuildCard(const HudFrame& hud, Rect& row, Refusal& refusal) {
    Rect& card = row.AddChild("Card", Centred(Vec2{0}));
    // Added before the face and 5 larger on each side, so that only a rim of it shows around the
    // card.
    auto& glow = card.AddChild<Panel>("CardGlow", Fill(-5), PanelStyle{hud.theme.colors.goldText, 17});
    glow.SetVisible(false);
    const CardFace face = DressCard(hud, card.AddChild<Panel>("Face", Fill(), hud.theme.Slab(Tone::Card, 13)));
    return card.Object().Add<TowerSpawnButton>(TowerSpawnButton::Settings{
        hud.content.towers, face.picture, face.price, face.level, face.name, glow, &refusal, hud.texts.notEnoughCoins});
}

std::vector<TowerSpawnButton*> BuildCards(const HudFrame& hud, Rect& tray, Label& upgradeAllPrice) {
    auto& row = tray.AddChild<Layout>("Cards", Fill(), Grid(1, {4, 4}));
    // Over the field, above the bar and its strip of upgrade controls.
    Refusal& refusal =
        hud.theme.RefusalNote(tray, "CardRefusal", At(kTop, {0, kStripHeight + kStripGap + 47}, {220, 36}));
    std::vector<TowerSpawnButton*> cards;
    // One card is made for each upgradable type, whether or not it is on offer now. The number of
    // cards made so far is the loop's counter, and with no types the list stays empty.
    for (std::size_t count = hud.content.towers.GetAllUpgradableTowerTypes().size(); cards.size() < count;) {
        cards.push_back(&BuildCard(hud, row, refusal));
    }

    const LabelledButton summon =
        hud.theme.TextButton(tray, "Summon", Centred({260, 110}), Tone::Accent, hud.texts.cards.summon);
    // Makes room for the price, which goes below the label. From the top of the 110 high button: 6
    // of margin, 54 for the label, 36 for the price and 14 of margin.
    summon.label.SetPlace(TopBand(54, 6, 14));
    auto& animator = tray.Object().Add<Animator>(hud.content.assets->rigs.Get("build_bar"));
    // The row and the summon button share the tray, and each follows its own track. The two names
    // must match tracks of the "build_bar" rig.
    Animate(animator, "cards", row);
    Animate(animator, "summon", summon.face);

    auto& bar = hud.logic.Add<InGameBottomBar>(InGameBottomBar::Settings{
        .projectConfig = hud.content.project,
        .towerLevelData = hud.content.towers,
        .buttonMinWidthMap = hud.texts.cards.buttonMinWidthMap,
        .containerMainTower = row,
        .containerMainSummon = summon.face,
        .towerButtons = cards,
        .costText = summon.face.AddChild<Label>("Price", BottomBand(36, 14), hud.theme.Text(28)),
        .costReference = upgradeAllPrice,
        .showTowerCardsAnimator = animator,
    });
    // Connected only now, because the handler needs the bar, and the bar's settings need the
    // button's face.
    summon.button.clicked.Add(Bind(bar, &InGameBottomBar::OnClickSummon));
    return cards;
}

/// One half of the strip, with an icon at its left. `side` is 0 for the left half and 1 for the right.
Panel& StripControl(const HudFrame& hud, Rect& strip, std::string name, float side, Sprite icon) {
    // Each half is pinned to its outer edge and is 3 narrower than half the strip. Side 0 gives up
    // its 3 on the right and side 1 on the left, which together leave the gap of 6 in the middle.
    const Placement half{{side / 2, 0}, {(side + 1) / 2, 1}, {side, 0.5f}, Vec2{0}, {-kStripGap / 2, 0}};
    auto& face = strip.AddChild<Panel>(std::move(name), half, hud.theme.Glossy(Tone::Secondary, 14));
    face.AddChild<Image>("Icon", Around(kLeft, {24, 2}, {34, 34}), std::move(icon));
    return face;
}

/// Returns its price label.
Label& BuildUpgradeAll(const HudFrame& hud, Rect& strip) {
    Panel& face = StripControl(hud, strip, "UpgradeAll", 0, {"upgrade"});
    face.AddChild<Label>("Caption", Fill(44, 6, 86, 10), hud.theme.Text(19, ui::kLeft), hud.texts.upgradeAll.caption);
    Label& price = hud.PricePlate(face, At(ui::kRight, {-8, 2}, {74, 28}), 18);
    // The three outcomes of a press look different: a success makes the face swell, too few coins
    // brings up the note, and a control with nothing left to upgrade shakes.
    auto& refusal = face.Object().Add<FeedbackPlayer>();
    refusal.Add<ShakeStep>(face.Object(), Vec3{5, 0, 0}, 0.3f);
    // Over the field, above the bar.
    Refusal& note = hud.theme.RefusalNote(strip, "UpgradeAllRefusal", At(kTopLeft, {0, 47}, {200, 36}));
    auto& shortOfCoins = face.Object().Add<FeedbackPlayer>();
    // `line` is bound to the text within the content, not to `hud`. The frame is a local of
    // `BuildHud` and is gone by the time a player presses the button.
    shortOfCoins.Add<CallStep>([&note, &price, &line = hud.texts.notEnoughCoins] { note.Say(line, price); });

    auto& control = hud.logic.Add<TowerUpgradeAll>(TowerUpgradeAll::Settings{
        .authored = hud.texts.upgradeAll,
        .towerLevelData = hud.content.towers,
        .upgradeCostText = price,
        .face = face,
        .upgradeSuccessful = &AddPulse(face, 0.2f),
        .upgradeFailed = &shortOfCoins,
        .upgradeAlreadyMaxed = &refusal,
    });
    face.Object().Add<Button>(Bind(control, &TowerUpgradeAll::UpgradeAll));
    return price;
}

// Unlike a card in the tray, a drawer card keeps one tower type for good, so its picture and name
// are set once here. The level and price labels go to the panel.
void AddDrawerCard(const HudFrame& hud, Rect& grid, TowerUpgradePanel& panel, const TowerStatCollection& tower,
                   Vec2 size, Refusal& refusal) {
    const TowerType type = tower.towerType;
    auto& card = grid.AddChild<Panel>(fmt::format("Upgrade{}", NameOf(type)), Centred(size),
                                      hud.theme.Slab(Tone::Secondary, 13));
    const CardFace face = DressCard(hud, card);
    face.picture.sprite = tower.Icon;
    face.name.SetText(tower.DisplayName);
    TowerSpawnButton::SizeText(face.name, face.price, size);
    card.AddChild<Image>("Arrow", At(kTopRight, {5, 5}, {22, 22}), Sprite{"upgrade"});
    // `type` is copied because `tower` lives in a list local to `BuildUpgradeDrawer`, which is
    // destroyed before the first click.
    auto& button = card.Object().Add<Button>(Bind(panel, [&panel, type] { panel.OnUpgradeAllTowersOfType(type); }));
    panel.AddType({type, face.level, face.price, button, &refusal});
}

/// It lies over the bar, and the match goes on behind it.
Window& BuildUpgradeDrawer(const HudFrame& hud) {
    std::vector<TowerStatCollection> towers = hud.content.towers.GetUnlockedTowers(PlayerRecord().ArenaNumber());
    // A type with fewer than two entries has no further level to buy, so it gets no card.
    std::erase_if(towers, [](const TowerStatCollection& tower) { return tower.towerStatCollection.size() < 2; });
    const int count = int(towers.size());
    const bool hasTwoRows = count > kDrawerColumns;
    // Up to 7 types share one row. Beyond that the columns are half the count, rounded up: 8 types
    // give 4 and 4, and 9 give 5 and 4. The floor of 1 keeps the width calculation below from
    // dividing by zero when there are no types.
    const int columns = hasTwoRows ? (count + 1) / 2 : std::max(count, 1);
    const float height = hasTwoRows ? 290 : hud.bottomBarHeight;

    // Should the bar grow, the drawer grows with it, and its cards keep to the top.
    auto& drawer = hud.theme.Panel(hud.screen, "UpgradeDrawer", Fill());
    // The callback outlives the frame, so it copies both heights. If the bar grows by 30, a drawer
    // of 290 becomes 290 + 30 + 20 = 340 high, with the last 20 below the screen's edge.
    hud.Follow(drawer, [height, authored = hud.bottomBarHeight](BarHeights bars) {
        return BottomBand(height + bars.bottom - authored + 20, -20, -6);
    });
    // Keeps the authored height when the drawer grows, because the card sizes are worked out from
    // it. The margin of 6 makes up for the 6 by which the drawer overhangs each side.
    Rect& body = drawer.AddChild("Body", TopBand(height, 0, 6));
    Window& window = Window::AddTo(drawer, body);
    CloseAtGameOver(window);
    body.AddChild<Label>("Title", TopBand(40, 14, 70), hud.theme.GoldText(26), hud.texts.upgradeByType.title);
    hud.theme.IconButton(body, "CloseUpgrades", At(kTopRight, {-8, -9}, {50, 50}), Tone::Danger, {"close"},
                         WithClick(Bind(window, &Window::TurnOff)));

    auto& panel = drawer.Object().Add<TowerUpgradePanel>(hud.texts.upgradeByType.upgradeCost, hud.texts.notEnoughCoins);
    // Has the same band as the title, so a refusal appears over it and not over the cards.
    Refusal& refusal = hud.theme.RefusalNote(body, "DrawerRefusal", TopBand(40, 14, 70));
    auto& grid = body.AddChild<Layout>("Types", Fill(6, 62, 6, 8), Grid(columns, {kDrawerGap, 10}));
    // So that a few types fill the drawer as well as many do.
    const float rowHeight = (height - 70) / float(hasTwoRows ? 2 : 1) - 10;
    const float roomyWidth = (kDrawerWidth - kDrawerGap * float(columns - 1)) / float(columns);
    // The tightest of three limits wins. With two rows, the grid's margins of 62 and 8 leave 220
    // of the 290, so a row is 110 less the gap of 10, which is 100 high. A card of that height may
    // be 100 / 1.3 wide, about 77, which is below the cap of 124.
    const float width = std::min({roomyWidth, kWidestDrawerCard, rowHeight / kDrawerCardShape});
    for (const TowerStatCollection& tower : towers) {
        AddDrawerCard(hud, grid, panel, tower, {width, std::min(rowHeight, width * kDrawerCardShape)}, refusal);
    }
    return window;
}

void BuildDrawerOpener(const HudFrame& hud, Rect& strip, Window& drawer) {
    Panel& face = StripControl(hud, strip, "OpenUpgrades", 1, {"hammer"});
    face.AddChild<Label>("Caption", Fill(44, 6, 10, 10), hud.theme.Text(19, ui::kLeft),
                         hud.texts.upgradeByType.caption);
    face.Object().Add<Button>(WithClick(Bind(drawer, &Window::TurnOn)));
}

}  // namespace

std::vector<TowerSpawnButton*> BuildBottomBar(const HudFrame& hud) {
    // Overhangs the screen by 20 at the foot and 6 at each side, so that those edges of the slab
    // stay out of sight. The rows inside are set in by 6 again.
    auto& slab = hud.theme.Panel(hud.screen, "BottomBar", BottomBand(hud.bottomBarHeight + 20, -20, -6));
    hud.Follow(slab, [](BarHeights bars) { return BottomBand(bars.bottom + 20, -20, -6); });
    Rect& bar = slab.AddChild("Rows", TopBand(hud.bottomBarHeight, 0, 6));
    Rect& strip = bar.AddChild("Upgrades", TopBand(kStripHeight, 7, 3));
    // Begins 7 + 48 + 6 = 61 below the top of the rows, just clear of the strip.
    auto& tray =
        bar.AddChild<Panel>("Tray", Fill(3, 7 + kStripHeight + kStripGap, 3, 3), hud.theme.Flat(Tone::Well, 16));
    std::vector<TowerSpawnButton*> cards = BuildCards(hud, tray, BuildUpgradeAll(hud, strip));
    BuildDrawerOpener(hud, strip, BuildUpgradeDrawer(hud));
    return cards;
}

}  // namespace Orvane::Valdrost
