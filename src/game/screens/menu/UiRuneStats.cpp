/*
 * Adds up what the worn runes give each stat and writes it beside the tower's own number, hiding
 * sums that are not above zero.
 */
#include "game/screens/menu/UiRuneStats.h"

namespace Orvane::Valdrost {

void UiRuneStatItem::Init(float towerValue, float runeValue, bool isPercent) const {
    towerStatText.Format("{}", towerValue);
    runeStatText.SetVisible(runeValue > 0);
    runeStatText.Format("+{}{}", runeValue, isPercent ? "%" : "");
}

void UiRuneStats::Init(const TowerStat& base, std::span<const PlayerRune> runes) const {
    const auto sum = [runes](float TowerStat::*stat) {
        float total = 0;
        // Entries without a rune add 0. Damage runes of 5 and 3 on a base of 20 show as 20 and +8.
        for (const PlayerRune& worn : runes) total += worn.rune ? worn.rune->towerStat.*stat : 0;
        return total;
    };
    attackStatItem.Init(base.damage, sum(&TowerStat::damage), false);
    speedStatItem.Init(base.fireInterval, sum(&TowerStat::fireInterval), true);
    rangeStatItem.Init(base.radius, sum(&TowerStat::radius), false);
    armorAttackStatItem.Init(0, 0, false);
}

}  // namespace Orvane::Valdrost
