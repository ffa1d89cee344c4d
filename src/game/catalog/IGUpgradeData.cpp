/*
 * Prices an upgrade from a fixed list, or as a power of that list's first entry.
 */
#include "game/catalog/IGUpgradeData.h"

#include <cmath>
#include <limits>

namespace Orvane::Valdrost {

int IGUpgradeData::GetCostForLevel(int currentLevel) const {
    if (!UseFormula) return currentLevel < std::ssize(UpgradeCosts) ? UpgradeCosts[currentLevel] : kExhausted;
    const float price = std::pow(float(UpgradeCosts.front()), float(currentLevel));
    // Compared as a float first, since converting a value beyond int's range is undefined.
    return price < float(std::numeric_limits<int>::max()) ? int(price) : kExhausted;
}

}  // namespace Orvane::Valdrost
