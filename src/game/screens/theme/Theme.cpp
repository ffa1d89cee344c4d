/*
 * Turns the content's colours into styles, and styles into small trees of interface elements. The
 * styles build on one another: a change to `Text` reaches gold text and prose, and one to `Slab`
 * reaches the glossy style and the panels. Each builder hangs its piece on the given parent and
 * returns references into that tree. Ribbons, pills, text buttons and refusal notes take their
 * proportions from `where.size`, so that must hold their real size.
 */
#include "game/screens/theme/Theme.h"

#include "game/catalog/Content.h"

#include "platform/ui/Sway.h"

namespace Orvane::Valdrost {

using namespace ui;

namespace {

constexpr float kOutline = 3;
constexpr float kLip = 6;

}  // namespace

// Keeps a reference to the colours, so the content must outlive the theme; the seconds are copied.
Theme::Theme(const Content& content) : colors(content.theme), refusalSeconds(content.hud.refusedDrop.seconds) {}

// Text below 30 units gets the relatively thicker outline. The sprite names must match those of
// `IconName`, because `ShowPrice` writes them into its tags.
TextStyle Theme::Text(float size, Vec2 align) const {
    return {
        .size = size,
        .color = colors.text,
        .align = align,
        .outline = size < 30 ? 0.11f : 0.09f,
        .drop = 0.07f,
        .outlineColor = colors.ink,
        .sprites = {{"coin"}, {"gem"}, {"xp"}},
    };
}

TextStyle Theme::GoldText(float size, Vec2 align) const {
    TextStyle style = Text(size, align);
    style.color = colors.goldText;
    return style;
}

TextStyle Theme::Prose(float size, Vec2 align) const {
    TextStyle style = Text(size, align);
    style.color = colors.softText;
    style.wraps = true;
    style.outline = 0;
    return style;
}

PanelStyle Theme::Slab(Tone tone, float radius) const {
    return {colors[tone].face, radius, kOutline, colors.ink, kLip, colors[tone].lip};
}

PanelStyle Theme::Glossy(Tone tone, float radius) const {
    PanelStyle style = Slab(tone, radius);
    style.gloss = kWhite.WithAlpha(0.3f);
    return style;
}

PanelStyle Theme::Flat(Tone tone, float radius) const { return {colors[tone].face, radius}; }

// The fill lies inside the track by `edge`, and its radius is smaller by as much, so that the two
// curves run parallel. At height 20 the track's radius is 10, the edge 3 and the fill's radius 7.
// Below 14 the edge is halved and the shine left out: height 10 gives 5, 1.5 and 3.5.
BarStyle Theme::Bar(Tone tone, float height) const {
    const float edge = height < 14 ? 1.5f : kOutline;
    PanelStyle fill = Flat(tone, height / 2 - edge);
    if (height >= 14) fill.gloss = kWhite.WithAlpha(0.45f);
    return {.track = {colors.ink, height / 2}, .fill = fill, .padding = edge};
}

Panel& Theme::Panel(Rect& parent, std::string name, Placement where, Tone tone) const {
    // Within this class a plain `Panel` names this method, so the type needs its `ui::`.
    auto& panel = parent.AddChild<ui::Panel>(std::move(name), where, Slab(tone, 22));
    panel.blocksPointer = true;
    return panel;
}

Panel& Theme::CardWindow(Rect& card, Placement where) const {
    const Gradient shade{colors.ink.WithAlpha(0.55f), colors.ink.WithAlpha(0.25f)};
    return card.AddChild<ui::Panel>("Window", where, PanelStyle{shade, 10});
}

Panel& Theme::Glow(Rect& parent, Placement where, Color color) const {
    const float width = std::min(where.size.x, where.size.y);
    return parent.AddChild<ui::Panel>("Glow", where, PanelStyle{.fill = color, .radius = width, .blur = width * 0.7f});
}

Image& Theme::Rays(Rect& parent, Placement where, Color color) const {
    auto& rays = parent.AddChild<Image>("Rays", where, Sprite{"rays"}, color);
    rays.Object().Add<Sway>(SwaySettings{.spin = 9});
    return rays;
}

RibbonTitle Theme::Ribbon(Rect& parent, Placement where, std::string_view text, Tone tone) const {
    Rect& ribbon = parent.AddChild("Ribbon", where);
    const float height = where.size.y;
    for (const float side : {-1.0f, 1.0f}) {
        // Each tail is a square as high as the ribbon. Its centre is placed so that it reaches 30
        // units past the end whatever the height: at 64 the centre lies 2 units inside the end,
        // and half the square is 32.
        const Placement end = Around({0.5f + side / 2, 0.5f}, {side * (30 - height / 2), -height / 6}, Vec2{height});
        auto& tail = ribbon.AddChild<Image>("Tail", end, Sprite{"ribbon_tail"}, colors[tone].face.bottom);
        // One picture serves both ends: as it is on the left, mirrored on the right.
        tail.Object().SetLocalScale({-side, 1, 1});
    }
    auto& band = ribbon.AddChild<ui::Panel>("Band", Fill(), Glossy(tone, 12));
    return {band, band.AddChild<Label>("Title", Fill(16, 0, 16, kLip - 2), Text(height * 0.52f), text)};
}

Pill Theme::CurrencyPill(Rect& parent, std::string name, Placement where, CurrencyType currency) const {
    const float height = where.size.y;
    auto& pill = parent.AddChild<ui::Panel>(std::move(name), where,
                                            PanelStyle{colors[Tone::Well].face, height / 2, kOutline, colors.ink});
    // The icon is larger than the pill and hangs over its left end. At height 50 it is 60 wide and
    // runs from 12.5 units outside to 47.5 inside, just short of the count, which begins at 50.
    const Placement end = Around(kLeft, {height * 0.35f, 0}, Vec2{height * 1.2f});
    return {pill, pill.AddChild<Image>("Icon", end, Sprite{std::string{IconName(currency)}}),
            pill.AddChild<Label>("Count", Fill(height, 0, height * 0.35f, 0), Text(height * 0.6f), "0")};
}

LabelledButton Theme::TextButton(Rect& parent, std::string name, Placement where, Tone tone, std::string_view text,
                                 Action onClick) const {
    auto& face = parent.AddChild<ui::Panel>(std::move(name), where, Glossy(tone));
    return {face, face.Object().Add<Button>(std::move(onClick)),
            face.AddChild<Label>("Caption", Fill(14, 0, 14, kLip - 2), Text(where.size.y * 0.42f), text)};
}

Button& Theme::IconButton(Rect& parent, std::string name, Placement where, Tone tone, Sprite icon,
                          Action onClick) const {
    auto& face = parent.AddChild<ui::Panel>(std::move(name), where, Glossy(tone, 14));
    // Raised by half the lip, so that the icon sits in the middle of the face above it.
    face.AddChild<Image>("Icon", Centred(where.size * 0.62f, {0, kLip / 2}), std::move(icon));
    return face.Object().Add<Button>(std::move(onClick));
}

Toggle& Theme::SwitchRow(Rect& parent, std::string name, Placement where, Sprite icon, std::string_view text,
                         Sprite offIcon) const {
    auto& row = parent.AddChild<ui::Panel>(std::move(name), where, Flat(Tone::Well, 18));
    row.AddChild<Label>("Caption", Fill(78, 0, 124, 0), Text(27, kLeft), text);
    // This look must be built first, from a copy of the icon: without an `offIcon`, the next line
    // moves the icon away.
    Rect& onLook = SwitchLook(row, true, icon);
    Rect& offLook = SwitchLook(row, false, offIcon ? std::move(offIcon) : std::move(icon));
    return row.Object().Add<Toggle>(onLook, offLook);
}

// Builds one complete state of the row, with its own icon, track and knob. Both states exist side
// by side, and the `Toggle` is given the two.
Rect& Theme::SwitchLook(Rect& row, bool on, Sprite icon) const {
    Rect& look = row.AddChild(on ? "On" : "Off");
    look.AddChild<Image>("Icon", At(kLeft, {16, 0}, {48, 48}), std::move(icon));
    const PanelStyle groove{colors[on ? Tone::Good : Tone::Muted].face, 22, kOutline, colors.ink};
    // `ui::` is needed because `kRight` is also a direction in the world, as in
    // `Sighting::OfWorld`.
    auto& track = look.AddChild<ui::Panel>("Track", At(ui::kRight, {-18, 0}, {96, 44}), groove);
    // The knob is larger than its groove: 52 against 44 in height, and at 24 from the middle it
    // stands 2 units past the groove's end.
    const PanelStyle knob{{colors.text, colors.softText}, 26, kOutline, colors.ink, 4, colors[Tone::Muted].face.top};
    track.AddChild<ui::Panel>("Knob", Centred({52, 52}, {on ? 24 : -24, 0}), knob);
    return look;
}

// Small bubbles keep a readable line: at height 28 the text stays at 16 and the radius is 14,
// while at 40 the text is 20 and the radius stops at 16. The `Refusal` scales the bubble to
// nothing when it is made, so it is unseen until something is said.
Refusal& Theme::RefusalNote(Rect& parent, std::string name, Placement where) const {
    const float height = where.size.y;
    auto& bubble = parent.AddChild<ui::Panel>(std::move(name), where, Slab(Tone::Danger, std::min(height / 2, 16.0f)));
    auto& line = bubble.AddChild<Label>("Line", Fill(10, 0, 10, 4), Text(std::max(height * 0.5f, 16.0f)));
    return bubble.Object().Add<Refusal>(bubble, line, refusalSeconds);
}

PopupFrame Theme::Popup(Rect& canvas, std::string name, Vec2 size, std::string_view title, Tone ribbon) const {
    auto& scrim = canvas.AddChild<ui::Panel>(std::move(name), Fill(), PanelStyle{colors.scrim});
    scrim.blocksPointer = true;
    ui::Panel& body = Panel(scrim, "Body", Centred(size));
    body.style.radius = 28;
    body.style.outline = 4;
    body.style.lip = 10;
    // The ribbon leaves 80 units free at each end. Its tail takes 30 of them, and the other 50
    // clear the close button, which reaches 41 units in from the corner.
    const RibbonTitle heading = Ribbon(body, Around(kTop, {0, -4}, {size.x - 160, 64}), title, ribbon);
    return {scrim, Window::AddTo(scrim, body), body, heading.label};
}

Button& Theme::CloseButton(Rect& body, std::string name, Action onClick) const {
    const Placement corner = Around(kTopRight, {-14, -14}, {54, 56});
    return IconButton(body, std::move(name), corner, Tone::Danger, {"close"}, std::move(onClick));
}

}  // namespace Orvane::Valdrost
