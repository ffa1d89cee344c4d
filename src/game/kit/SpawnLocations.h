#pragma once

#include "platform/core/EnumNames.h"

namespace Orvane::Valdrost {

/// A level's spawn points. The number is also the index of the point's route.
enum class SpawnLocations { SP01, SP02, SP03, SP04, SP05, SP06, SP07, SP08, SP09, SP10 };

constexpr auto EnumNames(SpawnLocations) {
    return NameList("SP01", "SP02", "SP03", "SP04", "SP05", "SP06", "SP07", "SP08", "SP09", "SP10");
}

}  // namespace Orvane::Valdrost
