#pragma once

#include "platform/storage/ContentNode.h"
#include "platform/ui/Painter.h"

namespace Orvane::Valdrost {

/// What a slab is for. `Accent` is kept for the main action of a screen.
enum class Tone { Accent, Secondary, Good, Danger, Muted, Panel, Well, Card, Common, Rare, Epic, Legendary };

constexpr auto EnumNames(Tone) {
    return NameList("Accent", "Secondary", "Good", "Danger", "Muted", "Panel", "Well", "Card", "Common", "Rare", "Epic",
                    "Legendary");
}

/// The colours of the interface, from `content/theme.json`.
struct ThemeColors {
    struct Shades {
        ui::Gradient face;
        Color lip;
    };

    /// Every outline.
    Color ink;
    Color text, softText;
    ui::Gradient goldText;
    /// Dims what lies behind a popup.
    Color scrim;
    std::array<Shades, kEnumCount<Tone>> tones;

    const Shades& operator[](Tone tone) const { return tones[std::size_t(tone)]; }
};

/// A pair of colours, the top one first.
ui::Gradient ReadGradient(const ContentNode& node);
ThemeColors ReadThemeColors(const ContentNode& node);

}  // namespace Orvane::Valdrost
