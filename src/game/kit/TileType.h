#pragma once

#include "platform/core/EnumNames.h"

namespace Orvane::Valdrost {

/// What a tile does to the enemies on it.
enum class TileType { DEFAULT, ICE, HEALTH, MAGMA };

constexpr auto EnumNames(TileType) { return NameList("DEFAULT", "ICE", "HEALTH", "MAGMA"); }

}  // namespace Orvane::Valdrost
