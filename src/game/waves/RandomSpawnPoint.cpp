/*
 * Turns random draws into positions on the ground plane, either scattered about a listed point or
 * on the outline of a rectangle around `center`. The wave's flag picks the path, and the rectangle
 * is sized by `configData` or by the camera's view.
 */
#include "game/waves/RandomSpawnPoint.h"

#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/visual/Camera.h"

namespace Orvane::Valdrost {

Vec3 ScatterAround(Vec3 centre, float radius) {
    const Vec2 offset = Service<Random>().InsideUnitCircle() * radius;
    return centre + Vec3{offset.x, 0, offset.y};
}

Vec3 RandomSpawnPoint::GetSpawnLocation(const Wave& wave) const {
    if (wave.IsSpawnLocationRandom) return GetPointinSquare();
    return ScatterAround(spawnPoints.at(Service<Random>().Below(int(spawnPoints.size()))), cornerRadius);
}

Vec3 RandomSpawnPoint::GetPointinSquare() const {
    if (!useScreenSize) return GetRandomPointOnBoundary(configData.x, configData.y);
    const Camera& camera = *Camera::Main();
    const float depth = camera.WorldToViewportPoint(center).z;
    const Vec3 view = camera.ViewportToWorldPoint({1, 1, depth}) - camera.ViewportToWorldPoint({0, 0, depth});
    return GetRandomPointOnBoundary(view.x * spawnOffset, view.z * spawnOffset);
}

Vec3 RandomSpawnPoint::GetRandomPointOnBoundary(float width, float height) const {
    // The first corner is repeated at the end so that `side + 1` stays in range for side 3.
    constexpr Vec3 kCorners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}};
    Random& random = Service<Random>();
    const int side = random.Below(4);
    // With width 10, height 6, side 1 and a draw of 0.5, the mix is {1, 0, 0} and the offset {5,
    // 0, 0}, halfway along the right side.
    return center + glm::mix(kCorners[side], kCorners[side + 1], random.Value()) * Vec3{width, 0, height} / 2.0f;
}

}  // namespace Orvane::Valdrost
