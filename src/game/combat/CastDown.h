#pragma once

#include "platform/physics/Physics.h"

namespace Orvane::Valdrost {

/// What a sphere touches when it is dropped on `centre` from above: everything within `radius` on the level, walking
/// or flying.
inline void CastDown(Vec3 centre, float radius, LayerMask layers, std::vector<CastHit>& hits) {
    constexpr float kSphereCastHeight = 20;
    constexpr float kSphereCastDistance = 30;
    Service<Physics>().SphereCast({centre + kUp * kSphereCastHeight, -kUp}, radius, kSphereCastDistance, layers, hits);
}

}  // namespace Orvane::Valdrost
