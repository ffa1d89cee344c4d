/*
 * Tells physics when a collider has to be filed anew, and works out the world shapes and swept
 * bounds that it is filed by.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Services.h"
#include "platform/physics/Physics.h"

void Collider::OnWake() { Object().placementChanged.Add(Bind(*this, &Collider::NoteChange)); }

void Collider::OnEnable() {
    ForgetMotion();
    NoteChange();
}

void Collider::OnDisable() { Service<Physics>().Remove(*this); }

void Collider::NoteChange() {
    // The flag keeps a collider from being queued twice, however often it changes before it is
    // filed.
    if (IsRunning() && !std::exchange(needsFiling, true)) Service<Physics>().unfiled.emplace_back(this);
}

Bounds Collider::SweptBounds() const {
    const Vec3 half = Motion() / 2.0f;
    // Centred halfway along the motion. Moving from x = 0 to 4 with an extent of 1 gives centre 2
    // and extent 3, which spans -1 to 5.
    return {shape.centre - half, shape.OuterBounds().extents + glm::abs(half)};
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    NoteChange();
}

Shape SphereCollider::WorldShape() const {
    const Transform& world = Object().WorldTransform();
    const Vec3 scale = glm::abs(world.scale);
    return {.centre = world.Apply(centre), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Shape BoxCollider::WorldShape() const {
    const Transform& world = Object().WorldTransform();
    const Vec3 half = size * world.scale / 2.0f;
    const auto spanOf = [&](Vec3 axis) { return glm::abs(world.rotation * (half * axis)); };
    // A 2 by 2 base turned by 45 degrees gets extents of about 1.41.
    return {.centre = world.Apply(centre), .extents = spanOf(kRight) + spanOf(kUp) + spanOf(kForward)};
}
