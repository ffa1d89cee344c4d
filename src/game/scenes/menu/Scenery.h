#pragma once

#include "game/catalog/MenuContent.h"
#include "game/screens/theme/Theme.h"

namespace Orvane::Valdrost {

/// What the menu's bars take from the top and the bottom of every tab.
inline constexpr float kMenuTopBar = 80, kMenuBottomBar = 92;

/// A sunny sky with drifting clouds over a range of mountains, whose foot is `horizon` above the bottom.
/// Light fans out from the anchor `sun`.
void BuildSky(ui::Rect& screen, const Theme& theme, ui::Gradient sky, float horizon, Vec2 sun);

/// A dark backdrop with glimmering stars.
void BuildStarfield(ui::Rect& screen, const Theme& theme, ui::Gradient backdrop);

/// The band along the top of a tab, with its name.
void BuildHeading(ui::Rect& screen, const Theme& theme, std::string_view text);

/// The game's crest and name, 500 by 300.
ui::Rect& BuildLogo(ui::Rect& screen, const Theme& theme, const MenuContent::Title& title, Vec2 anchor, Vec2 offset);

}  // namespace Orvane::Valdrost
