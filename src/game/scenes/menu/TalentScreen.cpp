/*
 * Draws the talents as a tree that scrolls, with a line to each talent from those that it
 * requires, and builds the popup in which one is bought. CellCentre turns a talent's place in the
 * tree into a point; cells and lines both rely on it, which is why they meet. Each cell gets a
 * TalentCell with its widgets and the lines that lead into it. TalentPanel then receives the
 * cells, the popup and the scroll view.
 */
#include "game/scenes/menu/TalentScreen.h"

#include "game/scenes/menu/Scenery.h"
#include "game/screens/menu/TalentPanel.h"
#include "platform/ui/Sway.h"

namespace Orvane::Valdrost {

namespace {

constexpr Vec2 kCellSize{116, 122};
/// From one cell to the next, and the room above the first row and below the last.
constexpr Vec2 kPitch{172, 184};
constexpr float kTreeMargin = 112;

/// From the top middle of the tree.
Vec2 CellCentre(const TalentInfoSO& talent) {
    // Rows count downwards while y points up, hence the minus. Cell {1, 2} lands at x = 172 and y
    // = -2 * 184 - 112 = -480.
    return talent.treeCell * Vec2{kPitch.x, -kPitch.y} - Vec2{0, kTreeMargin};
}

/// Returns the line's lit core.
ui::Rect& BuildLine(ui::Rect& lines, const Theme& theme, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const ui::PanelStyle groove{theme.colors[Tone::Panel].face, 0, 3, theme.colors.ink};
    // The panel is made level, centred halfway along, and then turned. From (0, -112) to (172,
    // -296) it is about 252 long, centred on (86, -204) and turned by about -47 degrees.
    auto& line =
        lines.AddChild<ui::Panel>("Line", ui::Around(ui::kTop, from + way / 2.0f, {glm::length(way), 16}), groove);
    line.Object().SetLocalRotation(EulerRotation({0, 0, glm::degrees(std::atan2(way.y, way.x))}));
    // The inset equals the groove's border of 3, which leaves a core 10 high inside the line's 16.
    return line.AddChild<ui::Panel>("Lit", ui::Fill(3), theme.Flat(Tone::Accent, 0));
}

ui::Rect& BuildHalo(ui::Rect& cell, const Theme& theme) {
    ui::Rect& halo = cell.AddChild("Halo");
    const Color gold = theme.colors[Tone::Accent].face.top;
    auto& light =
        halo.AddChild<ui::Panel>("Light", ui::Fill(-34), ui::PanelStyle{.fill = gold, .radius = 44, .blur = 84});
    light.Object().Add<ui::Sway>(ui::SwaySettings{.period = 1.4f, .pulse = 0.07f});
    // Reaches 5 past the card, so its radius is the card's 24 plus 5 and the two outlines run
    // parallel.
    halo.AddChild<ui::Panel>("Rim", ui::Fill(-5), theme.Flat(Tone::Accent, 29));
    return halo;
}

void BuildBadge(ui::Rect& card, const Theme& theme, const MenuContent::Talents& look, EStatBoost effect) {
    const auto badge = look.badges.find(effect);
    // An effect without a badge is allowed, and its card goes without one.
    if (badge == look.badges.end()) return;
    const ui::PanelStyle disc{theme.colors[Tone::Secondary].face, 23, 3, theme.colors.ink};
    card.AddChild<ui::Panel>("Badge", ui::Around(ui::kTopLeft, {8, -8}, {46, 46}), disc)
        .AddChild<ui::Image>("Icon", ui::Fill(6), badge->second);
}

TalentCell& BuildCell(ui::Rect& tree, ui::Rect& lines, const Content& content, const TalentInfoSO& talent) {
    const Theme theme{content};
    const Vec2 centre = CellCentre(talent);
    std::vector<TalentCell::Link> links;
    for (const int id : talent.UnlockCriteria) {
        // Every id in UnlockCriteria must be one that Find knows, as the line starts from that
        // talent's cell. A talent without criteria gets no lines.
        links.push_back({id, BuildLine(lines, theme, CellCentre(*content.talents.Find(id)), centre)});
    }

    ui::Rect& cell =
        tree.AddChild(fmt::format("TalentCell{}", talent.UniqueID), ui::Around(ui::kTop, centre, kCellSize));
    ui::Rect& halo = BuildHalo(cell, theme);
    auto& card = cell.AddChild<ui::Panel>("Card", ui::Fill(), theme.Glossy(Tone::Panel, 24));
    auto& picture = card.AddChild<ui::Image>("Picture", ui::Fill(8, 6, 8, 16));
    BuildBadge(card, theme, content.menu.talents, talent.BoostType);

    // Centred 2 above the card's lower edge, so the tag, 32 high, hangs 14 below it. The tick is
    // placed over the same spot, so price and tick would collide if both showed.
    const ui::Placement foot = ui::Around(ui::kBottom, {0, 2}, {84, 32});
    auto& tag = card.AddChild<ui::Panel>("PriceTag", foot, ui::PanelStyle{theme.colors.ink, 16});
    auto& price = tag.AddChild<ui::Label>("Price", ui::Fill(6), theme.Text(21));
    ShowTalentPrice(price, talent, content.menu.talents.free);

    auto& view = cell.Object().Add<TalentCell>(TalentCell::Settings{
        .data = talent,
        .purchasedColors = theme.colors[Tone::Legendary].face,
        .lockedColors = theme.colors[Tone::Card].face,
        .bgGradient = card,
        .displayImage = picture,
        .haloImage = halo,
        .lockMark = card.AddChild<ui::Image>("Lock", ui::Around(ui::kTopRight, {-10, -10}, {38, 38}), Sprite{"lock"}),
        .priceTag = tag,
        .price = price,
        .boughtMark = card.AddChild<ui::Image>("Tick", ui::Around(ui::kBottom, {0, 6}, {44, 44}), Sprite{"check"}),
        .links = std::move(links),
    });
    // The button is on the whole cell, so a press on the picture or the price leads to the same
    // OnClick.
    cell.Object().Add<ui::Button>(Bind(view, &TalentCell::OnClick));
    return view;
}

TalentPurchasePopup& BuildPopup(ui::Rect& canvas, const Theme& theme, const MenuContent::Talents& texts,
                                std::string_view notEnoughGems) {
    const PopupFrame frame = theme.Popup(canvas, "TalentPopup", {456, 580}, "", Tone::Epic);
    auto& stage = frame.body.AddChild<ui::Panel>("Stage", ui::TopBand(240, 52, 24), ui::PanelStyle{texts.backdrop, 20});
    theme.Rays(stage, ui::Centred({400, 400}), kWhite.WithAlpha(0.4f));
    stage.clipsChildren = true;

    // The buy button and the Owned label share this place, so they would overlap if both showed.
    const ui::Placement foot = ui::At(ui::kBottom, {0, 34}, {240, 78});
    const LabelledButton buy = theme.TextButton(frame.body, "TalentBuy", foot, Tone::Accent, "");
    auto& popup = frame.scrim.Object().Add<TalentPurchasePopup>(TalentPurchasePopup::Settings{
        .popup = frame.window,
        .title = frame.title,
        .description = frame.body.AddChild<ui::Label>("Description", ui::TopBand(76, 312, 36), theme.Prose(25)),
        .displayImage = stage.AddChild<ui::Image>("Picture", ui::Centred({220, 220})),
        .buyButton = buy.face,
        .cost = buy.label,
        .boughtMark =
            frame.body.AddChild<ui::Label>("Owned", foot, theme.GoldText(34), "<sprite=check> " + texts.owned),
        .freeText = texts.free,
        .notKeptText = texts.notKept,
        // Between the description and the button, so that it hides neither.
        .refusal = theme.RefusalNote(frame.body, "TalentRefusal", ui::At(ui::kBottom, {0, 120}, {300, 44})),
        .notEnoughText = std::string{notEnoughGems},
    });
    buy.button.clicked.Add(Bind(popup, &TalentPurchasePopup::OnBuyTalent));
    theme.CloseButton(frame.body, "TalentClose", Bind(popup, &TalentPurchasePopup::ClosePopUp));
    return popup;
}

}  // namespace

void BuildTalentScreen(ui::Rect& screen, ui::Rect& popupCanvas, const Content& content) {
    const Theme theme{content};
    BuildStarfield(screen, theme, content.menu.talents.backdrop);

    float height = 0;
    // The lowest centre has the most negative y. With the last row at 5 the height is 5 * 184 +
    // 112 = 1032, and the tree becomes 1032 + 112 + 40 = 1184 high.
    for (const TalentInfoSO& talent : content.talents.GameTalents) height = std::max(height, -CellCentre(talent).y);
    ui::Rect& view = screen.AddChild("TalentTree", ui::Fill(0, kMenuTopBar - 4, 0, kMenuBottomBar - 16));
    ui::Rect& tree = view.AddChild("Tree", ui::TopBand(height + kTreeMargin + 40));
    // Added before the cells, so that the lines, those of later cells too, lie beneath all the
    // cards and their ends are hidden there.
    ui::Rect& lines = tree.AddChild("Lines");
    std::vector<TalentCell*> cells;
    for (const TalentInfoSO& talent : content.talents.GameTalents)
        cells.push_back(&BuildCell(tree, lines, content, talent));

    // Comes after the tree, so that cells scrolled upwards pass beneath the band.
    BuildHeading(screen, theme, content.menu.talents.tab);
    screen.Object().Add<TalentPanel>(TalentPanel::Settings{
        .talentCellsReference = std::move(cells),
        .buyPopupLaunch = BuildPopup(popupCanvas, theme, content.menu.talents, content.menu.runes.notEnoughGems),
        .tree = view.Object().Add<ui::ScrollView>(tree),
    });
}

}  // namespace Orvane::Valdrost
