#pragma once

#include "game/kit/EventPayload.h"
#include "platform/navigation/PathAgent.h"

namespace Orvane::Valdrost::Enemy {

class BaseEnemyController;

/// Stands between an enemy and its agent: it hands on paths and destinations, halts for a pause, and keeps the
/// two slows of ice. The speed is always worked out afresh from its causes, so no slow can outlast its own.
class BaseMovementHandler : public Component {
public:
    BaseMovementHandler(BaseEnemyController& inController, PathAgent& inAgent)
        : Controller(inController), _agent(inAgent) {}

    /// At the end of its route, once in a life. The end of a chase is no arrival.
    Signal<> DestinationReached;

    /// Forgets the last life.
    void Init();
    void CustomUpdate() const;

    /// Follows the route to its end.
    void SetPath(std::span<const Vec3> unitSetPath);
    /// Makes its own way to the point. Cheap to repeat.
    void MoveTo(Vec3 targetPosition);
    void MoveTo(const SceneObject& target) { MoveTo(target.Position()); }
    void StopMoving();
    void SetPosition(Vec3 position) { _agent.Teleport(position); }
    void LookAtTarget(Vec3 target, float rotationTime);

    /// Its last order was `SetPath`.
    bool IsFollowingRoute() const { return isFollowingRoute; }
    /// Where it will stop: as near to its destination as it can come.
    Vec3 PathEnd() const { return _agent.PathEnd(); }
    virtual bool HasReachedDestination() const { return _agent.ReachedDestination(); }

    /// The speed before any ice.
    void UpdateMovementSpeed(float speed);
    /// On stepping onto an ice tile, and off it. Tiles that touch count as one.
    void ReduceSpeed(float multiplier);
    void ResetSpeed();
    /// The slow of an ice shot. Its time runs during a pause too.
    void ApplyMovementBuff(float multiplier, float duration);
    bool IsIced() const { return iceSecondsLeft > 0; }
    /// With every slow applied.
    float Speed() const { return _agent.maxSpeed; }

protected:
    /// Gives the agent the route, or as much of it as this kind follows.
    virtual void FollowPath(std::span<const Vec3> points) = 0;
    /// Whether its walking animation plays.
    virtual bool LooksBusy() const = 0;
    virtual void OnIced() = 0;

    BaseEnemyController& Controller;
    PathAgent& _agent;

private:
    void OnWake() override;
    void OnFrame(float deltaTime) override;
    void OnTargetReached();
    void TogglePause(EventPayload arg) { _agent.isStopped = arg.As<bool>(); }
    void RemoveIceBuff();
    void PushSpeed();

    bool isFollowingRoute = false;
    float baseSpeed = 0;
    int iceTileCount = 0;
    float iceTileFactor = 1;
    float iceShotFactor = 1;
    float iceSecondsLeft = 0;
};

}  // namespace Orvane::Valdrost::Enemy
