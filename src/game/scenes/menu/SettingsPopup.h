#pragma once

#include "game/catalog/Content.h"
#include "platform/ui/Button.h"

namespace Orvane::Valdrost {

/// In a match the settings also pause the game, and offer the way home.
enum class SettingsPlace { Menu, Match };

/// Puts the gear in `gearParent` and the popup that it opens on `popupCanvas`. Returns the gear.
ui::Button& BuildSettings(ui::Rect& gearParent, ui::Placement gearPlace, ui::Rect& popupCanvas, const Content& content,
                          SettingsPlace place);

}  // namespace Orvane::Valdrost
