#pragma once

#include "platform/physics/Collider.h"

namespace Orvane {

/// Passes on what the collider of its object meets, so that a tower or a shot can listen to a child's collider.
class CollisionDetector final : public Component {
public:
    Signal<const Collision&> CollisionDetected;
    Signal<Collider&> TriggerEnter;
    Signal<Collider&> TriggerExit;

private:
    void OnWake() override {
        auto& collider = Object().Get<Collider>();
        collider.collisionEnter.Add(Bind(*this, &CollisionDetector::OnCollision));
        collider.triggerEnter.Add(Bind(*this, &CollisionDetector::OnTriggerEntered));
        collider.triggerExit.Add(Bind(*this, &CollisionDetector::OnTriggerLeft));
    }

    void OnCollision(const Collision& collision) { CollisionDetected.Raise(collision); }
    void OnTriggerEntered(Collider& other) { TriggerEnter.Raise(other); }
    void OnTriggerLeft(Collider& other) { TriggerExit.Raise(other); }
};

}  // namespace Orvane
