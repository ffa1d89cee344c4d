#pragma once

#include "game/kit/CurrencyType.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// "coin", "xp" or "gem"; empty for no currency.
std::string_view IconName(CurrencyType currency);

/// Writes a price after its currency's icon: white when the player can pay it, red when not.
void ShowPrice(ui::Label& label, CurrencyType currency, int price, bool affordable = true);

}  // namespace Orvane::Valdrost
