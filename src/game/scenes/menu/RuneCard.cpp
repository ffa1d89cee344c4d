/*
 * Puts together the widgets for one rune and hands them to the component that fills them in:
 * UiRuneItem for a card, UiRunePopup for the popup. Icon, name and price start without content,
 * since the rune to show is not known here. BuildRunePopup gets its large card from BuildRuneCard,
 * so a change to the card's layout reaches both. The popup's buttons are connected last, because
 * their handlers belong to a component whose settings need those buttons first.
 */
#include "game/scenes/menu/RuneCard.h"

#include "game/screens/theme/Theme.h"

namespace Orvane::Valdrost {

// Common is also the fallback, so a rarity that is neither Epic nor Rare takes its tone. The tabs
// of the rune screen use the same mapping, which keeps a tab in the colours of its cards.
Tone ToneOf(Rarity rarity) {
    return rarity == Rarity::Epic ? Tone::Epic : rarity == Rarity::Rare ? Tone::Rare : Tone::Common;
}

UiRuneItem& BuildRuneCard(ui::Rect& parent, std::string name, ui::Placement where, const Content& content) {
    const Theme theme{content};
    std::map<Rarity, ui::PanelStyle> frames;
    for (const Rarity rarity : EnumValues<Rarity>()) frames[rarity] = theme.Slab(ToneOf(rarity));

    auto& card = parent.AddChild<ui::Panel>(std::move(name), where, theme.Slab(Tone::Card));
    ui::Panel& window = theme.CardWindow(card, ui::Fill(9, 9, 9, 46));
    auto& icon = window.AddChild<ui::Image>("Icon", ui::Share({0.1f, 0.05f}, {0.9f, 0.95f}));

    // The name, the price and the name under InUse share this band and would overprint each other
    // if more than one showed. The item therefore gets three containers to switch between.
    const ui::Placement foot = ui::BottomBand(36, 9, 10);
    auto& runeName = card.AddChild<ui::Label>("Name", foot, theme.Text(23));
    auto& price = card.AddChild<ui::Label>("Price", foot, theme.Text(25));
    ui::Rect& inUse = card.AddChild("InUse");
    const ui::PanelStyle tag{theme.colors[Tone::Good].face, 13, 3, theme.colors.ink};
    inUse.AddChild<ui::Panel>("Tag", ui::At(ui::kTop, {0, 5}, {84, 28}), tag)
        .AddChild<ui::Label>("Caption", ui::Fill(6), theme.Text(17), content.menu.runes.inUse);

    // The name and price labels each serve as a container and as the text in it, so hiding the one
    // hides the other. The state in use has a container of its own, as its tag must come and go
    // with its name.
    return card.Object().Add<UiRuneItem>(UiRuneItem::Settings{
        .runeUiMapSO = content.runes.uiMap,
        .ribbonImage = card,
        .ribbonMap = std::move(frames),
        .greyBg = theme.Slab(Tone::Muted),
        .runeIcon = icon,
        .containerActive = runeName,
        .rarityText = runeName,
        .containerInUse = inUse,
        .inUseRarityText = inUse.AddChild<ui::Label>("Name", foot, theme.Text(23)),
        .containerLocked = price,
        .costText = price,
    });
}

UiRunePopup& BuildRunePopup(ui::Rect& canvas, const Content& content) {
    const Theme theme{content};
    const PopupFrame frame = theme.Popup(canvas, "RunePopup", {456, 650}, "");
    ui::Panel& body = frame.body;
    auto& stage = body.AddChild<ui::Panel>("Stage", ui::TopBand(268, 52, 24), theme.Flat(Tone::Well, 20));
    // The rays are 400 high in a stage of 268, so without clipping 66 would stick out above and 66
    // below.
    stage.clipsChildren = true;
    theme.Rays(stage, ui::Centred({400, 400}), kWhite.WithAlpha(0.55f));

    const LabelledButton action =
        theme.TextButton(body, "RuneAction", ui::At(ui::kBottom, {0, 34}, {240, 78}), Tone::Accent, "");
    auto& description = body.AddChild<ui::Label>("Description", ui::TopBand(66, 394, 36), theme.Prose(23));
    // Between the description and the button, so that it hides neither.
    Refusal& toolTip = theme.RefusalNote(body, "ToolTip", ui::At(ui::kBottom, {0, 120}, {400, 56}));
    ui::Button& close = theme.CloseButton(body, "RuneClose", {});

    auto& popup = frame.scrim.Object().Add<UiRunePopup>(UiRunePopup::Settings{
        .runeData = content.runes,
        .texts = content.menu.runes,
        .window = frame.window,
        .titleText = frame.title,
        .descriptionText = description,
        .rarityText = stage.AddChild<ui::Label>("Rarity", ui::TopBand(30, 14), theme.Text(24)),
        .statText = body.AddChild<ui::Label>("RuneStat", ui::TopBand(44, 338, 30), theme.GoldText(38)),
        .equipButtonText = action.label,
        .costText = action.face.AddChild<ui::Label>("Price", action.label.Place(), theme.Text(33)),
        .actionButton = action.face,
        .toolTip = toolTip,
        .rarityBGImage = stage,
        .runeItem = BuildRuneCard(stage, "Rune", ui::At(ui::kBottom, {0, 18}, {168, 198}), content),
        .closeButton = close.Element(),
    });
    action.button.clicked.Add(Bind(popup, &UiRunePopup::OnClickEquip));
    close.clicked.Add(Bind(popup, &UiRunePopup::HideRunePopup));
    return popup;
}

}  // namespace Orvane::Valdrost
