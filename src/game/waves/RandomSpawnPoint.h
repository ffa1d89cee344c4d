#pragma once

#include "game/catalog/EnemyWavesConfig.h"

namespace Orvane::Valdrost {

/// A random point on the ground within `radius` of `centre`.
Vec3 ScatterAround(Vec3 centre, float radius);

/// Picks a place for a wave that has no gate of its own. Every arena's waves come through gates, so no match asks.
struct RandomSpawnPoint {
    /// There is at least one.
    std::vector<Vec3> spawnPoints;
    float cornerRadius = 0;
    /// The middle of the rectangle, and its size unless that is the camera's view times `spawnOffset`.
    Vec3 center{0};
    Vec2 configData{0};
    bool useScreenSize = false;
    float spawnOffset = 1;

    /// On the rectangle for a wave marked as random, otherwise near one of the points.
    Vec3 GetSpawnLocation(const Wave& wave) const;
    Vec3 GetPointinSquare() const;
    /// Each side is as likely as the others.
    Vec3 GetRandomPointOnBoundary(float width, float height) const;
};

}  // namespace Orvane::Valdrost
