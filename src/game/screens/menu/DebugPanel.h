#pragma once

#include "game/progression/CurrencyManager.h"

namespace Orvane::Valdrost {

/// Grants currency for nothing. Only a build with `VALDROST_DEVELOPER` shows its buttons.
class DebugPanel final : public Component {
public:
    void OnClickAddCoins() { CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_COIN, 1000); }
    void OnAddGems() { CurrencyManager::Instance()->UpdateCurrencyCount(CurrencyType::CURRENCY_GEM, 100); }
};

}  // namespace Orvane::Valdrost
