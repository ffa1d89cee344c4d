#pragma once

#include "game/kit/CurrencyType.h"
#include "platform/ui/Label.h"

namespace Orvane::Valdrost {

/// "coin", "xp" or "gem"; empty for no currency.
std::string_view IconName(CurrencyType currency);

/// White when the player can pay, red when not.
void TintPrice(ui::Label& label, bool affordable);
/// Writes a price after its currency's icon, and tints it.
void ShowPrice(ui::Label& label, CurrencyType currency, int price, bool affordable = true);

}  // namespace Orvane::Valdrost
