#pragma once

#include "platform/core/Signal.h"
#include "platform/navigation/GridGraph.h"

#include <span>
#include <string>

struct PathAgentSettings {
    /// The graph to walk on. Without one the agent flies: straight at every point, over everything.
    std::string graph;
    float maxSpeed = 1;
    /// How quickly it comes to face the way it goes; higher is quicker.
    float turnSharpness = 10;
    /// The end of a path counts as reached from this far along it.
    float endReachedDistance = 0.2f;
    /// How far a walker keeps from blocked nodes; less than half a node.
    float clearance = 1.2f;
};

/// Moves its object along a path, or to a destination, at its own height. It goes exactly from point to point, so
/// it never overshoots, whatever the frame time; only its facing is eased.
///
/// A walker bends its way to keep clear of blocked nodes, and goes round them where they stand between it and its
/// next point. Only on a given path that has no way round does it walk straight through.
class PathAgent final : public Component {
public:
    explicit PathAgent(PathAgentSettings inSettings = {});

    /// In units a second.
    float maxSpeed;
    /// Either switch halts the agent, which keeps its path.
    bool canMove = true;
    bool isStopped = false;

    /// Raised at the end of a path, then not again until it is re-armed.
    Signal<> targetReached;
    void RearmTargetReached() { isArmed = true; }

    /// Follows the points from the second on, setting out from where it stands. No points is no path.
    void SetPath(std::span<const Vec3> points);
    void ClearPath() { SetPath({}); }
    /// Plans its own way to the point, or to as near as it can come, and plans again when the graph changes.
    /// Cheap to repeat: nothing is planned while the point stays on one node.
    void SetDestination(Vec3 point);
    /// Clears the path.
    void Teleport(Vec3 position);

    bool HasPath() const { return !path.empty(); }
    /// Where the agent will stop; where it stands when it has no path.
    Vec3 PathEnd() const { return HasPath() ? path.back() : Position(); }
    /// False when the last `SetDestination` found no way to the point or, if that stands on a blocked node, to
    /// the node's side. The answer is there at once.
    bool IsDestinationReachable() const { return isReachable; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// It has a path and is at its end.
    bool ReachedDestination() const;
    /// Over the last frame.
    Vec3 Velocity() const { return IsRunning() ? velocity : Vec3{0}; }

private:
    void OnAdvance(float deltaTime) override;

    /// Null for a flyer, and while the graph has no nodes.
    const GridGraph* Graph();
    Vec3 AtOwnHeight(Vec3 point) const { return {point.x, Position().y, point.z}; }
    void PlanToDestination();
    void PlanLeg(Vec3 from);
    void Travel(float distance);

    PathAgentSettings settings;
    Handle<GridGraph> graph;

    Path path;
    /// The point of `path` that it is heading for.
    std::size_t next = 0;
    /// The way to that point, last stop first.
    Path stops;
    Path detour;
    std::uint32_t plannedVersion = 0;

    std::optional<Vec3> destination;
    Vec3 velocity{0};
    bool isReachable = true;
    bool isArmed = true;
};
