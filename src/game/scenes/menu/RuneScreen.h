#pragma once

#include "game/catalog/Content.h"
#include "platform/ui/Rect.h"

namespace Orvane::Valdrost {

/// Fills `screen`, which must be hidden, with the towers and the rune collection. Their popup goes on `popupCanvas`.
void BuildRuneScreen(ui::Rect& screen, ui::Rect& popupCanvas, const Content& content);

}  // namespace Orvane::Valdrost
