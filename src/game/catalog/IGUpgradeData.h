#pragma once

#include <vector>

namespace Orvane::Valdrost {

/// The prices of the upgrade-all control.
struct IGUpgradeData {
    static constexpr int kExhausted = -1;

    /// The price of level k is the first entry to the power k, instead of entry k.
    bool UseFormula = false;
    std::vector<int> UpgradeCosts;

    /// `kExhausted` past the end of the list, and for a price too large to count.
    int GetCostForLevel(int currentLevel) const;
};

}  // namespace Orvane::Valdrost
