#include "game/catalog/IGUpgradeData.h"

#include <cmath>
#include <limits>

namespace Orvane::Valdrost {

int IGUpgradeData::GetCostForLevel(int currentLevel) const {
    if (!UseFormula) return currentLevel < std::ssize(UpgradeCosts) ? UpgradeCosts[currentLevel] : kExhausted;
    const float price = std::pow(static_cast<float>(UpgradeCosts.front()), static_cast<float>(currentLevel));
    return price < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(price) : kExhausted;
}

}  // namespace Orvane::Valdrost
