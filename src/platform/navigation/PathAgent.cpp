/*
 * Moves an object along its path one leg at a time, a leg being the way to the next path point.
 * PlanLeg breaks the leg into closely spaced stops, bent round blocked nodes, and Travel uses them
 * up from the back of the list. When they run out, the next leg is planned within the same frame.
 * A change in the graph's version triggers a new plan before the agent moves on.
 */
#include "platform/navigation/PathAgent.h"

#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace {

/// A walker's way is checked for clearance this often.
constexpr float kStopsPerNode = 4;

}  // namespace

PathAgent::PathAgent(PathAgentSettings inSettings) : maxSpeed(inSettings.maxSpeed), settings(std::move(inSettings)) {
    SetPhase(Phase::Agents, true);
}

const GridGraph* PathAgent::Graph() {
    if (!graph && !settings.graph.empty()) graph = Service<Navigation>().FindGraph(settings.graph);
    // A graph without nodes contains no {0, 0} and is treated as absent for now.
    return graph && graph->Nodes().Contains({0, 0}) ? graph.Get() : nullptr;
}

void PathAgent::SetPath(std::span<const Vec3> points) {
    path.assign(points.begin(), points.end());
    for (Vec3& point : path) point = AtOwnHeight(point);
    destination.reset();
    isReachable = true;
    // The first point is where the path sets out, so it is skipped, unless it is the only one.
    next = path.size() > 1 ? 1 : 0;
    PlanLeg(Position());
}

void PathAgent::SetDestination(Vec3 point) {
    point = AtOwnHeight(point);
    const std::optional<Vec3> previous = std::exchange(destination, point);
    const GridGraph* ground = Graph();
    if (!previous || !ground || ground->Nodes().Version() != plannedVersion ||
        ground->NodeAt(*previous) != ground->NodeAt(point) || stops.empty()) {
        PlanToDestination();
    } else if (path.back() == *previous) {
        // The point moved within its node, so only the end shifts; `stops.front()` is the leg's
        // end. If the path ends elsewhere, at a substitute for the point, the plan stands.
        path.back() = stops.front() = point;
    }
}

void PathAgent::Teleport(Vec3 position) {
    ClearPath();
    Object().SetPosition(position);
    velocity = Vec3{0};
    // Otherwise the next physics step would sweep the collider across everything between the two
    // places.
    if (auto* collider = Object().Find<Collider>()) collider->ForgetMotion();
}

void PathAgent::PlanToDestination() {
    Vec3 end = *destination;
    if (const GridGraph* ground = Graph()) {
        const GridGraph::Approach approach = ground->ApproachTo(Position(), end);
        // A point that can be reached is kept exactly, even close to a blocked node; only a
        // substitute is moved clear.
        if (approach.point != end) end = ground->KeepClear(approach.point, settings.clearance);
        isReachable = approach.arrives;
    }
    path = {Position(), end};
    next = 1;
    PlanLeg(Position());
}

void PathAgent::PlanLeg(Vec3 from) {
    stops.clear();
    const GridGraph* ground = Graph();
    if (ground) plannedVersion = ground->Nodes().Version();
    if (next >= path.size()) return;

    const bool isLast = next + 1 == path.size();
    const Vec3 to = ground && !isLast ? ground->KeepClear(path[next], settings.clearance) : path[next];
    // Pushed first because stops are taken from the back. If no way round is found, it remains the
    // only stop and the agent goes straight to it.
    stops.push_back(to);
    if (!ground) return;

    if (ground->IsLineWalkable(from, to)) {
        detour = {from, to};
    } else if (!ground->FindPath(from, to, detour)) {
        return;
    }
    for (std::size_t i = detour.size() - 1; i > 0; --i) {
        // With nodes of side 2, a stretch of 3 units gets 6 pieces of 0.5. A stretch of no length
        // gets none, so nothing is divided by zero.
        const float pieces = std::ceil(glm::distance(detour[i - 1], detour[i]) * kStopsPerNode / ground->NodeSize());
        // The leg's end is a stop already.
        for (float piece = i + 1 == detour.size() ? pieces - 1 : pieces; piece > 0; --piece) {
            const Vec3 stop = AtOwnHeight(glm::mix(detour[i - 1], detour[i], piece / pieces));
            // On a blocked node KeepClear would pull the stop to the nearest walkable node, which
            // may lie on another side than the detour's way out.
            const bool isOnGround = ground->Nodes().IsWalkable(ground->NodeAt(stop));
            stops.push_back(isOnGround ? ground->KeepClear(stop, settings.clearance) : stop);
        }
    }
}

float PathAgent::RemainingDistance() const {
    float length = 0;
    Vec3 at = Position();
    const auto goTo = [&](Vec3 point) { length += glm::distance(std::exchange(at, point), point); };
    std::for_each(stops.rbegin(), stops.rend(), goTo);
    // Later legs have no stops yet, so they count as straight lines.
    for (std::size_t i = next + 1; i < path.size(); ++i) goTo(path[i]);
    return length;
}

bool PathAgent::ReachedDestination() const {
    // Both tests matter: a path may loop back past its own end, and with no stops left the
    // remaining distance is 0 wherever the object has been put.
    return HasPath() && glm::distance(Position(), path.back()) <= settings.endReachedDistance &&
           RemainingDistance() <= settings.endReachedDistance;
}

void PathAgent::OnAdvance(float deltaTime) {
    velocity = Vec3{0};
    if (!canMove || isStopped || !HasPath() || deltaTime <= 0) return;

    if (const GridGraph* ground = Graph(); ground && ground->Nodes().Version() != plannedVersion) {
        // A given path keeps its points, so only the current leg is planned again.
        destination ? PlanToDestination() : PlanLeg(Position());
    }
    const Vec3 start = Position();
    Travel(maxSpeed * deltaTime);
    velocity = (Position() - start) / deltaTime;

    if (const Vec3 heading = NormalizedOrZero(Flat(velocity)); heading != Vec3{0}) {
        // Makes the easing independent of the frame rate: at sharpness 10, one frame of 0.1 s or
        // two of 0.05 s both cover about 63% of the turn.
        const float blend = 1 - std::exp(-settings.turnSharpness * deltaTime);
        Object().SetRotation(BlendRotation(Object().Rotation(), LookRotation(heading), blend));
    }
    if (isArmed && ReachedDestination()) {
        // Cleared before raising, so that a listener can re-arm the signal.
        isArmed = false;
        targetReached.Raise();
    }
}

void PathAgent::Travel(float distance) {
    Vec3 position = Position();
    while (distance > 0 && !stops.empty()) {
        const float toStop = glm::distance(position, stops.back());
        position = toStop > distance ? MoveTowards(position, stops.back(), distance) : stops.back();
        distance -= toStop;
        if (distance < 0) break;

        stops.pop_back();
        if (stops.empty()) {
            ++next;
            // The object itself is moved only after the loop, so the leg has to start from the
            // local position.
            PlanLeg(position);
        }
    }
    if (position != Position()) Object().SetPosition(position);
}
