/*
 * Moves each route point but the last sideways, square to the line between its neighbours.
 */
#include "game/units/enemies/PathOffsetter.h"

namespace Orvane::Valdrost {

Path PathOffsetter::GetOffsetPath(std::span<const Vec3> route, float offsetX) {
    Path lane(route.begin(), route.end());
    // Adding to i, not subtracting from size(), keeps an empty route from wrapping around.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const Vec3 direction = route[i + 1] - route[i == 0 ? 0 : i - 1];
        lane[i] += NormalizedOrZero(glm::cross(direction, kUp)) * offsetX;
    }
    return lane;
}

}  // namespace Orvane::Valdrost
