#pragma once

#include "game/progression/RuneInventory.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// One line of the preview: a tower's own number, and what its runes add.
struct UiRuneStatItem {
    ui::Label& towerStatText;
    ui::Label& runeStatText;

    void Init(float towerValue, float runeValue, bool isPercent) const;
};

/// The preview of the selected tower's numbers.
struct UiRuneStats {
    UiRuneStatItem attackStatItem, speedStatItem, rangeStatItem, armorAttackStatItem;

    void Init(const TowerStat& base, std::span<const PlayerRune> runes) const;
};

}  // namespace Orvane::Valdrost
