#pragma once

#include "game/catalog/Content.h"
#include "platform/ui/Rect.h"

namespace Orvane::Valdrost {

/// Fills `screen` with the talent tree, laid out as the talents say, and puts their popup on `popupCanvas`.
void BuildTalentScreen(ui::Rect& screen, ui::Rect& popupCanvas, const Content& content);

}  // namespace Orvane::Valdrost
