#pragma once

#include "game/combat/ProjectileMotionBase.h"

namespace Orvane::Valdrost {

/// A flight to a point, or after a moving target, straight or in an arc. The shot swells toward the middle of it.
class ProjectileMotion final : public ProjectileMotionBase {
public:
    struct Settings {
        bool isHoming = true;
        bool isArc = false;
        /// How far the arc's control point stands above the middle of the way.
        float yMax = 0;
        /// The share of the arc that one unit of speed covers in a second.
        float arcSpeedOffset = 0;
        /// The scale at both ends of the flight; twice that in the middle.
        float scaleMax = 1;
        float distanceThreshold = 0.3f;
    };

    explicit ProjectileMotion(const Settings& inSettings) : settings(inSettings) {}

    void Fire(SceneObject& inTarget, float inSpeed, const Action& onReached) override;

private:
    void OnDisable() override { onTargetReached = {}; }
    void OnFrame(float deltaTime) override;

    void Move(float deltaTime);
    bool HasArrived() const { return glm::distance(Position(), targetPosition) <= settings.distanceThreshold; }
    Vec3 Midpoint() const { return (initialPosition + targetPosition) / 2.0f; }
    float ScaleFactor() const;
    Vec3 AdvanceAlongArc(float deltaTime);

    Settings settings;
    /// Set for as long as it flies.
    Action onTargetReached;
    float arcDelta = 0;
    Vec3 initialPosition{0};
    Vec3 initialScale{1};
    /// Where it would be on a straight flight.
    Vec3 ghostPosition{0};
};

}  // namespace Orvane::Valdrost
