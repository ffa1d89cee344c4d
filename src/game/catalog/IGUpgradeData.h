#pragma once

#include <vector>

namespace Orvane::Valdrost {

/// The prices of the upgrade-all control.
struct IGUpgradeData {
    static constexpr int kExhausted = -1;

    /// Prices are then the powers of the first entry (1, c, c squared...), and the rest of the list is not read.
    bool UseFormula = false;
    std::vector<int> UpgradeCosts;

    /// `kExhausted` past the end of the list, and for a price too large to count.
    int GetCostForLevel(int currentLevel) const;
};

}  // namespace Orvane::Valdrost
