#pragma once

#include "game/kit/CurrencyType.h"
#include "platform/storage/ContentNode.h"

namespace Orvane::Valdrost {

struct CurrencyData {
    /// The preference under which a count of coins or experience is kept.
    std::string currencyName;
    CurrencyType currency = CurrencyType::NULL_;
};

/// How loot flies to its counter.
struct FXManagerSO {
    /// Whole seconds until an effect goes back to its pool; longer than its flight, or it credits nothing.
    int WispDisableDelay = 0;
    int CoinDisableDelay = 0;
    /// Added to a single coin's starting point; in x and z, also how far a bag's coins scatter.
    Vec3 coinOffest{0};
};

struct EconomyConfig {
    std::vector<CurrencyData> currencies;
    /// Until an arena sets its own.
    int startingCoins = 0;
    /// How much more experience each level takes than the one before. The last entry repeats.
    std::vector<int> xpPerLevelAddition;
    FXManagerSO loot;
};

EconomyConfig ReadEconomyConfig(const ContentNode& root);

}  // namespace Orvane::Valdrost
