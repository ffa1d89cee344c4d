#pragma once

#include "game/catalog/ThemeColors.h"
#include "game/screens/theme/PriceLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Window.h"

namespace Orvane::Valdrost {

struct Content;

/// The order of the canvases, from the back.
enum CanvasOrder { kFieldCanvas, kLootCanvas, kScreenCanvas, kPopupCanvas, kTutorialCanvas, kLoadingCanvas };

struct LabelledButton {
    ui::Panel& face;
    ui::Button& button;
    ui::Label& label;
};

struct Pill {
    ui::Panel& panel;
    ui::Image& icon;
    ui::Label& count;
};

struct RibbonTitle {
    ui::Panel& band;
    ui::Label& label;
};

/// A framed panel in the middle of a dimmed screen. It begins closed.
struct PopupFrame {
    /// The dimmed screen, which stops every touch.
    ui::Panel& scrim;
    ui::Window& window;
    /// The ribbon takes the top 44 units of it.
    ui::Panel& body;
    ui::Label& title;
};

/// The one look of the interface: styles, and the small pieces that every screen is put together from.
/// Each builder adds a child to `parent`. No piece plays a sound: that is for whatever it is bound to.
class Theme {
public:
    /// Its colours, and a refusal that stays as long as a refused drop's line.
    explicit Theme(const Content& content);

    const ThemeColors& colors;

    // Styles

    /// White, heavy and outlined. `<sprite=0>` is a coin, 1 a gem and 2 experience.
    ui::TextStyle Text(float size, Vec2 align = ui::kCentre) const;
    ui::TextStyle GoldText(float size, Vec2 align = ui::kCentre) const;
    /// For sentences: pale, wrapped and without an outline.
    ui::TextStyle Prose(float size, Vec2 align = ui::kCentre) const;
    /// Outlined, with a lip.
    ui::PanelStyle Slab(Tone tone, float radius = 16) const;
    /// A slab with a shine: whatever can be pressed.
    ui::PanelStyle Glossy(Tone tone, float radius = 16) const;
    /// Without outline or lip; in `Tone::Well`, a hollow in a panel.
    ui::PanelStyle Flat(Tone tone, float radius = 14) const;
    ui::BarStyle Bar(Tone tone, float height) const;

    // Pieces

    /// A slab that stops touches.
    ui::Panel& Panel(ui::Rect& parent, std::string name, ui::Placement where, Tone tone = Tone::Panel) const;
    /// The shaded window in which a card, a `Glossy` slab in the tone of its rarity, shows its picture.
    ui::Panel& CardWindow(ui::Rect& card, ui::Placement where) const;
    /// A soft round light.
    ui::Panel& Glow(ui::Rect& parent, ui::Placement where, Color color) const;
    /// Slowly turning rays of light, for behind a prize.
    ui::Image& Rays(ui::Rect& parent, ui::Placement where, Color color) const;
    /// Its tails reach 30 units beyond `where` on each side.
    RibbonTitle Ribbon(ui::Rect& parent, ui::Placement where, std::string_view text, Tone tone = Tone::Secondary) const;
    Pill CurrencyPill(ui::Rect& parent, std::string name, ui::Placement where, CurrencyType currency) const;

    LabelledButton TextButton(ui::Rect& parent, std::string name, ui::Placement where, Tone tone, std::string_view text,
                              Action onClick = {}) const;
    ui::Button& IconButton(ui::Rect& parent, std::string name, ui::Placement where, Tone tone, Sprite icon,
                           Action onClick = {}) const;
    /// A row with an icon, a caption and a switch. All of it can be tapped. With an `offIcon`, that shows while off.
    ui::Toggle& SwitchRow(ui::Rect& parent, std::string name, ui::Placement where, Sprite icon, std::string_view text,
                          Sprite offIcon = {}) const;

    /// A bubble that says why a control refused. Put it beside the control rather than in it, which may be grey.
    Refusal& RefusalNote(ui::Rect& parent, std::string name, ui::Placement where) const;

    PopupFrame Popup(ui::Rect& canvas, std::string name, Vec2 size, std::string_view title,
                     Tone ribbon = Tone::Secondary) const;
    /// The red cross on a popup's corner.
    ui::Button& CloseButton(ui::Rect& body, std::string name, Action onClick) const;

private:
    ui::Rect& SwitchLook(ui::Rect& row, bool on, Sprite icon) const;

    float refusalSeconds;
};

}  // namespace Orvane::Valdrost
