#pragma once

#include "game/catalog/Content.h"
#include "game/screens/menu/UiRunePopup.h"

namespace Orvane::Valdrost {

Tone ToneOf(Rarity rarity);

/// A rune's card, which stretches to any size. It has no button of its own.
UiRuneItem& BuildRuneCard(ui::Rect& parent, std::string name, ui::Placement where, const Content& content);

/// The popup that shows such a card large.
UiRunePopup& BuildRunePopup(ui::Rect& canvas, const Content& content);

}  // namespace Orvane::Valdrost
