#pragma once

#include "platform/core/EnumNames.h"

namespace Orvane::Valdrost {

/// `NULL_` is no currency at all; the standard library has taken the name without the underscore.
enum class CurrencyType { CURRENCY_COIN, CURRENCY_XP, CURRENCY_GEM, NULL_ };

constexpr auto EnumNames(CurrencyType) { return NameList("CURRENCY_COIN", "CURRENCY_XP", "CURRENCY_GEM", "NULL"); }

}  // namespace Orvane::Valdrost
