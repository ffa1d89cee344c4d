#pragma once

#include "game/catalog/RuneDataSO.h"
#include "game/kit/EStatBoost.h"
#include "platform/ui/Painter.h"

namespace Orvane::Valdrost {

/// The words and backdrops of the screens outside a match, from `content/menu.json`.
struct MenuContent {
    struct Title {
        std::string logo, tagline;
        ui::Gradient sky;
        /// Left, middle and right on the loading screen.
        std::vector<Sprite> heroes;
    };
    struct Battle {
        std::string tab;
        /// Takes the arena's number.
        std::string arena;
        std::string start;
    };
    struct Runes {
        std::string tab;
        ui::Gradient backdrop;
        /// Has every rune type; `None` has an empty name.
        std::map<RuneType, std::string> statPrefixMap;
        std::string armour, equip, unEquip, inUse, notEnoughGems, cannotEquip;
        /// When a purchase could not be stored, and so took nothing.
        std::string notKept;
    };
    struct Talents {
        std::string tab;
        ui::Gradient backdrop;
        std::string free, owned;
        std::map<EStatBoost, Sprite> badges;
        /// When a purchase could not be stored, and so took nothing.
        std::string notKept;
    };
    struct Settings {
        std::string title, pausedTitle, sound, vibration, done, resume, home;
    };

    Title title;
    Battle battle;
    Runes runes;
    Talents talents;
    Settings settings;
};

MenuContent ReadMenu(const ContentNode& root, const Assets& assets);

}  // namespace Orvane::Valdrost
