#pragma once

#include "game/catalog/EconomyConfig.h"

#include <cstdint>

namespace Orvane::Valdrost {

/// One currency's count. Gems are kept in the player's record, the others in the preferences.
class Currency {
public:
    explicit Currency(CurrencyData inData) : data(std::move(inData)) {}

    CurrencyType p_CurrencyType() const { return data.currency; }
    int p_CurrencyCount() const { return currencyCount; }

    /// Stops at the limits of an `int`, and raises `EVENT_CURRENCY_UPDATED`.
    void UpdateCurrencyCount(std::int64_t modifier);
    void LoadCurrencyCount();
    /// Only into memory: the count reaches the disk with the next save or flush.
    void SaveCurrencyCount() const;

private:
    CurrencyData data;
    int currencyCount = 0;
};

}  // namespace Orvane::Valdrost
