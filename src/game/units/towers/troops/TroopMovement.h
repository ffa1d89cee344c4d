#pragma once

#include "platform/navigation/PathAgent.h"

namespace Orvane::Valdrost {

/// Keeps a troop's agent heading for an object, wherever that goes.
class TroopMovement final : public Component {
public:
    TroopMovement(PathAgent& inAgent, float inSpeed) : navMeshAgent(inAgent), speed(inSpeed) {}

    void MoveTo(SceneObject& inTarget) {
        navMeshAgent.maxSpeed = speed;
        target = inTarget;
        // At once, so that the way left is never that of the last errand.
        navMeshAgent.SetDestination(inTarget.Position());
    }
    void StopMovement() { navMeshAgent.maxSpeed = 0; }

    PathAgent& navMeshAgent;

private:
    void OnFrame(float /*deltaTime*/) override {
        if (navMeshAgent.maxSpeed > 0 && navMeshAgent.IsEnabled() && target)
            navMeshAgent.SetDestination(target->Position());
    }

    float speed;
    Handle<SceneObject> target;
};

}  // namespace Orvane::Valdrost
