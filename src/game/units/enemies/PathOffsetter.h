#pragma once

#include "platform/navigation/Path.h"

#include <span>

namespace Orvane::Valdrost {

struct PathOffsetter {
    /// The lane that runs `offsetX` beside the route. Its last point stays put, so that all lanes end at the goal.
    static Path GetOffsetPath(std::span<const Vec3> route, float offsetX);
};

}  // namespace Orvane::Valdrost
