/*
 * Lays out the tab of runes: a scrolling row of towers on top, the chosen tower with its stats and
 * rune slots below it, and at the bottom the collection under its rarity tabs. The builders make
 * widgets and hand them back; UiRune receives them at the end and drives them. The popup is made
 * early, because the slots and UiRune both take it. RuneTracker must already hold the player's
 * runes, since the number of cells is read from it once, here.
 */
#include "game/scenes/menu/RuneScreen.h"

#include "game/progression/RuneTracker.h"
#include "game/scenes/menu/RuneCard.h"
#include "game/scenes/menu/Scenery.h"
#include "game/screens/menu/UiRune.h"

namespace Orvane::Valdrost {

namespace {

// The tabs are made in this order. BuildCells goes through the same list, so a rarity left out
// gets neither a tab nor room for its runes.
constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic};
constexpr Vec2 kTabSize{86, 96};
// A tab enlarged by the highlight is 96 * 1.14 = 109.44 high, which fits the row's 122. A larger
// scale or a taller tab may need a higher row.
constexpr float kTabGap = 8, kHighlightScale = 1.14f, kTowerRowHeight = 122;

UiRuneTowerItem& BuildTowerTab(ui::Rect& row, const Content& content, const TowerStatCollection& tower) {
    const Theme theme{content};
    // Both faces, locked and open, fill this tab. It is passed on as mainTransform, so that a
    // change of its scale takes in both.
    ui::Rect& tab = row.AddChild("Tab", ui::Centred(kTabSize));
    auto& locked = tab.AddChild<ui::Panel>("Locked", ui::Fill(), theme.Slab(Tone::Panel, 14));
    locked.AddChild<ui::Image>("Lock", ui::At(ui::kTop, {0, -14}, {42, 42}), Sprite{"lock"});
    locked.AddChild<ui::Label>("Arena", ui::BottomBand(24, 11, 7), theme.Text(16))
        .Format(content.menu.battle.arena, tower.unlockLevel);

    auto& open = tab.AddChild<ui::Panel>(fmt::format("RuneTower{}", NameOf(tower.towerType)), ui::Fill(),
                                         theme.Glossy(Tone::Card, 14));
    auto& item = tab.Object().Add<UiRuneTowerItem>(UiRuneTowerItem::Settings{
        .mainTransform = tab,
        .containerActive = open,
        .containerLocked = locked,
        .towerIcon = open.AddChild<ui::Image>("Icon", ui::Fill(6, 5, 6, 24)),
        .towerNameText = open.AddChild<ui::Label>("Name", ui::BottomBand(22, 9, 7), theme.Text(16)),
        .highlightStyle = theme.Glossy(Tone::Accent, 14),
        .highlightScaler = kHighlightScale,
    });
    // The button belongs to the open face and not to the tab, so the locked face has no click of
    // its own.
    open.Object().Add<ui::Button>(Bind(item, &UiRuneTowerItem::OnSelected));
    return item;
}

/// `view` becomes a row that scrolls sideways.
std::vector<UiRuneTowerItem*> BuildTowerTabs(ui::Rect& view, const Content& content) {
    auto& row = view.AddChild<ui::Layout>("Row", ui::At(ui::kTopLeft, {}, {}), ui::Row(kTabGap));
    std::vector<UiRuneTowerItem*> tabs;
    // UiRune supplies the list, so the choice of towers and the order of their tabs are settled
    // there and not here.
    for (const TowerStatCollection* tower : UiRune::RuneTowers(content.towers)) {
        tabs.push_back(&BuildTowerTab(row, content, *tower));
    }
    // The width can be measured only now that the tabs are in. It gets 86 * 0.14 = 12.04 more for
    // a highlighted tab and three gaps of 8, 36.04 in all, so that an enlarged tab at the end
    // still has room.
    row.SetSize({row.ContentSize().x + kTabSize.x * (kHighlightScale - 1) + 3 * kTabGap, kTowerRowHeight});
    view.Object().Add<ui::ScrollView>(row);
    return tabs;
}

UiRuneStatItem BuildStat(ui::Rect& grid, const Theme& theme, const std::string& icon, const std::string& name) {
    auto& tile = grid.AddChild<ui::Panel>("Stat_" + icon, ui::Centred({140, 60}), theme.Flat(Tone::Well, 12));
    // The grid stretches the tile, while this middle part keeps its size, so the offsets inside
    // can be fixed: the icon ends at 38, the value runs from 43 to 88 and the bonus from 90 to
    // 138.
    ui::Rect& middle = tile.AddChild("Middle", ui::Centred({140, 48}));
    middle.AddChild<ui::Image>("Icon", ui::At(ui::kLeft, {2, 0}, {36, 36}), Sprite{icon});
    middle.AddChild<ui::Label>("Name", ui::Fill(43, 2, 4, 28), theme.Prose(16, ui::kLeft), name);
    ui::TextStyle bonus = theme.Text(19, ui::kRight);
    bonus.color = theme.colors[Tone::Good].face.top;
    return {middle.AddChild<ui::Label>("Value", ui::Fill(43, 22, 52, 2), theme.Text(23, ui::kLeft)),
            middle.AddChild<ui::Label>("Bonus", ui::Fill(90, 22, 2, 2), bonus)};
}

UiRuneStats BuildStats(ui::Rect& parent, const Theme& theme, const MenuContent::Runes& texts) {
    // Takes the upper 58 per cent of the parent. The slots take the lowest 39, which leaves a gap
    // of 3 per cent. Four tiles in two columns make two rows.
    auto& grid = parent.AddChild<ui::Layout>(
        "Stats", ui::Share({0, 0.42f}, ui::kTopRight),
        ui::LayoutSettings{.columns = 2, .spacing = {6, 6}, .fillsWidth = true, .fillsHeight = true});
    return {
        .attackStatItem = BuildStat(grid, theme, "sword", texts.statPrefixMap.at(RuneType::Attack)),
        .speedStatItem = BuildStat(grid, theme, "speed", texts.statPrefixMap.at(RuneType::Speed)),
        .rangeStatItem = BuildStat(grid, theme, "range", texts.statPrefixMap.at(RuneType::Range)),
        .armorAttackStatItem = BuildStat(grid, theme, "shield", texts.armour),
    };
}

std::vector<UiRuneSlot*> BuildSlots(ui::Rect& parent, const Content& content, UiRunePopup& popup) {
    const Theme theme{content};
    auto& row =
        parent.AddChild<ui::Layout>("Slots", ui::Share(ui::kBottomLeft, {1, 0.39f}),
                                    ui::LayoutSettings{.spacing = {8, 0}, .fillsWidth = true, .fillsHeight = true});
    const ui::PanelStyle socket{theme.colors[Tone::Well].face, 18, 3, theme.colors[Tone::Accent].face.bottom};
    std::vector<UiRuneSlot*> slots;
    // The index in the result is the number in the slot's name. With maxRunes at 3 the row holds
    // RuneSlot0 to RuneSlot2; at 0 it stays empty.
    for (int i = 0; i < content.runes.maxRunes; ++i) {
        auto& hollow = row.AddChild<ui::Panel>("Socket", ui::Centred({80, 80}), socket);
        auto& rune = hollow.AddChild<ui::Image>(fmt::format("RuneSlot{}", i), ui::Fill(8));
        auto& slot = hollow.Object().Add<UiRuneSlot>(UiRuneSlot::Settings{
            .runeUiMapSO = content.runes.uiMap,
            .runeIcon = rune,
            .emptyMark = hollow.AddChild<ui::Image>("Empty", ui::Fill(16), Sprite{"rune_slot"},
                                                    theme.colors[Tone::Panel].face.top),
            .runePopup = popup,
        });
        // The click that removes a rune belongs to its picture, which is inset by 8, and not to
        // the socket round it.
        rune.Object().Add<ui::Button>(Bind(slot, &UiRuneSlot::OnClickRemoveRune));
        slots.push_back(&slot);
    }
    return slots;
}

/// The strip of towers runs on past the screen's right edge, and fades into it there, as a list that scrolls.
void BuildEdgeFade(ui::Rect& screen, Color backdrop) {
    // The size is given as it is before the quarter turn: 122 by 44 becomes 44 wide and 122 high.
    // The centre lies 22 in from the right edge and 80 + 2 + 61 = 143 down, so the fade covers the
    // last 44 units of the tower row, which runs from 82 to 204.
    constexpr float kWidth = 44;
    const ui::Placement edge =
        ui::Around(ui::kTopRight, {-kWidth / 2, -kMenuTopBar - 2 - kTowerRowHeight / 2}, {kTowerRowHeight, kWidth});
    // A gradient runs from top to bottom, so the panel is turned a quarter: its top goes to the left.
    auto& fade = screen.AddChild<ui::Panel>("TowersFade", edge, ui::PanelStyle{{backdrop.WithAlpha(0), backdrop}});
    fade.Object().SetLocalRotation(EulerRotation({0, 0, 90}));
}

// The building of a tab and the later search for its button both go through this function, so the
// two names cannot drift apart.
std::string RarityTabName(Rarity rarity) { return fmt::format("{}Runes", NameOf(rarity)); }

/// Returns what each tab shows while it is chosen.
std::map<Rarity, ui::Rect*> BuildRarityTabs(ui::Rect& collection, const Theme& theme) {
    auto& row = collection.AddChild<ui::Layout>("Rarities", ui::TopBand(54, 14, 14),
                                                ui::LayoutSettings{.spacing = {10, 0}, .fillsWidth = true});
    std::map<Rarity, ui::Rect*> marks;
    for (const Rarity rarity : kRarities) {
        auto& tab = row.AddChild<ui::Panel>(RarityTabName(rarity), ui::Centred({140, 54}), theme.Flat(Tone::Well, 16));
        // It has no handler yet: UiRune takes the marks made here, so BuildRuneScreen can connect
        // the clicks only once UiRune exists.
        tab.Object().Add<ui::Button>();
        ui::TextStyle tinted = theme.Text(23);
        tinted.color = theme.colors[ToneOf(rarity)].face.top;
        tab.AddChild<ui::Label>("Caption", ui::Fill(8), tinted, NameOf(rarity));
        // The mark fills the tab and repeats the caption, because it covers the plain one beneath.
        // Showing or hiding this one panel is then enough to change the look of the tab.
        marks[rarity] = &tab.AddChild<ui::Panel>("Chosen", ui::Fill(), theme.Glossy(ToneOf(rarity)));
        marks[rarity]->AddChild<ui::Label>("Caption", ui::Fill(8, 0, 8, 4), theme.Text(25), NameOf(rarity));
    }
    return marks;
}

std::vector<UiRuneItem*> BuildCells(ui::Rect& collection, const Content& content) {
    auto& grid = collection.AddChild<ui::Layout>(
        "Cells", ui::Fill(14, 80, 14, 20), ui::LayoutSettings{.columns = 3, .spacing = {10, 10}, .fillsHeight = true});
    // The player's inventory counts here, not the catalogue: it keeps the runes that it was made with.
    std::size_t count = 0;
    // One set of cells serves all the tabs, so the fullest rarity sets the number. With 4 common,
    // 7 rare and 2 epic runes there are 7 cells, in rows of three; with no runes there are none.
    for (const Rarity rarity : kRarities) count = std::max(count, RuneTracker::Instance()->RunesOf(rarity).size());
    std::vector<UiRuneItem*> cells;
    for (std::size_t i = 0; i < count; ++i) {
        UiRuneItem& cell = BuildRuneCard(grid, fmt::format("RuneCell{}", i), ui::Centred({156, 160}), content);
        cell.Object().Add<ui::Button>(Bind(cell, &UiRuneItem::OnClickRune));
        cells.push_back(&cell);
    }
    return cells;
}

}  // namespace

void BuildRuneScreen(ui::Rect& screen, ui::Rect& popupCanvas, const Content& content) {
    const Theme theme{content};
    BuildStarfield(screen, theme, content.menu.runes.backdrop);
    BuildHeading(screen, theme, content.menu.runes.tab);
    UiRunePopup& popup = BuildRunePopup(popupCanvas, content);

    ui::Rect& towerRow = screen.AddChild("RuneTowers", ui::TopBand(kTowerRowHeight, kMenuTopBar + 2));
    // Comes after the row, so that it lies over the tabs.
    BuildEdgeFade(screen, content.menu.runes.backdrop.top);
    ui::Rect& below = screen.AddChild("Below", ui::Fill(8, kMenuTopBar + kTowerRowHeight, 8, kMenuBottomBar + 24));
    ui::Panel& tower = theme.Panel(below, "Tower", ui::Share({0, 0.6f}, ui::kTopRight, 4));
    ui::Panel& collection = theme.Panel(below, "Collection", ui::Share(ui::kBottomLeft, {1, 0.6f}, 4));

    ui::Rect& inside = tower.AddChild("Inside", ui::Fill(14, 14, 14, 20));
    auto& portrait = inside.AddChild<ui::Panel>("Portrait", ui::Share(ui::kBottomLeft, {0.365f, 1}),
                                                ui::PanelStyle{content.menu.title.sky, 16, 3, theme.colors.ink});
    theme.Rays(portrait, ui::Centred({176, 176}, {0, 10}), kWhite.WithAlpha(0.7f));
    ui::Rect& details = inside.AddChild("Details", ui::Share({0.385f, 0}, ui::kTopRight));

    // The settings are evaluated in the order written, and one step relies on it: BuildTowerTabs
    // adds the ScrollView that the next setting fetches from towerRow.
    auto& runes = screen.Object().Add<UiRune>(UiRune::Settings{
        .towerLevelData = content.towers,
        .runeTowerItemArr = BuildTowerTabs(towerRow, content),
        .towerRow = towerRow.Object().Get<ui::ScrollView>(),
        .selectedTowerIcon = portrait.AddChild<ui::Image>("Picture", ui::Fill(6, 8, 6, 34)),
        .selectedTowerText = portrait.AddChild<ui::Label>("TowerName", ui::BottomBand(32, 8, 10), theme.Text(28)),
        .runeStats = BuildStats(details, theme, content.menu.runes),
        .uiRuneSlotArr = BuildSlots(details, content, popup),
        .rarityMarks = BuildRarityTabs(collection, theme),
        .runeItemsArr = BuildCells(collection, content),
        .runePopup = popup,
    });
    // Searches by name, so it may run only after BuildRarityTabs. The search has to succeed, which
    // means that a rarity asked for here must be in kRarities.
    const auto tabOf = [&](Rarity rarity) -> ui::Button& {
        return collection.Object().FindChild(RarityTabName(rarity))->Get<ui::Button>();
    };
    tabOf(Rarity::Common).clicked.Add(Bind(runes, &UiRune::OnClickCommon));
    tabOf(Rarity::Rare).clicked.Add(Bind(runes, &UiRune::OnClickRare));
    tabOf(Rarity::Epic).clicked.Add(Bind(runes, &UiRune::OnClickEpic));
}

}  // namespace Orvane::Valdrost
