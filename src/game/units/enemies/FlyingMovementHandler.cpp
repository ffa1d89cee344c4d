/*
 * Gives a flier a thinned-out route in place of every bend, and lets it arrive as soon as the end
 * of its path is within attack range.
 */
#include "game/units/enemies/FlyingMovementHandler.h"

#include "game/units/enemies/BaseEnemyController.h"
#include "platform/core/Log.h"

namespace Orvane::Valdrost::Enemy {

void FlyingMovementHandler::FollowPath(std::span<const Vec3> points) {
    // A route A B C D E becomes A D E, and A B C D becomes A D. Two points or fewer pass
    // unchanged.
    if (points.size() > 4) {
        _agent.SetPath(std::array{points.front(), points[points.size() - 2], points.back()});
    } else if (points.size() > 2) {
        _agent.SetPath(std::array{points.front(), points.back()});
    } else {
        _agent.SetPath(points);
    }
}

bool FlyingMovementHandler::HasReachedDestination() const {
    return glm::distance(Position(), PathEnd()) <= Controller.Stats().AttackRange;
}

// Wings beat while it hovers, too.
bool FlyingMovementHandler::LooksBusy() const { return Controller.Stats().MovementSpeed > 0; }

void FlyingMovementHandler::OnIced() { Log::Info("Iced the enemy"); }

}  // namespace Orvane::Valdrost::Enemy
