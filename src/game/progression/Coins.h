#pragma once

#include "game/progression/CurrencyManager.h"

namespace Orvane::Valdrost {

/// The match's money, for whatever spends it.
namespace Coins {

inline bool Cover(int price) {
    return CurrencyManager::Instance()->CheckHasCoinForSink(price, CurrencyType::CURRENCY_COIN);
}

/// Takes the price, or nothing when the coins fall short.
[[nodiscard]] inline bool TrySpend(int price) {
    if (!Cover(price)) return false;
    CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_COIN, -std::int64_t{price});
    return true;
}

}  // namespace Coins

}  // namespace Orvane::Valdrost
