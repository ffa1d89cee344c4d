#pragma once

#include "platform/core/Signal.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

#include <vector>

class Collider;

/// Two solid colliders have met.
struct Collision {
    Collider& other;
    Vec3 point;
};

/// A volume on its object's layer. Queries find it while it runs, and it hears of the colliders that it meets on
/// the layers paired with its own (`Physics::PairLayers`). Nothing is ever pushed or falls: a collider goes where
/// its object is put, and is swept there from where the last physics step found it.
class Collider : public Component {
public:
    /// Also right while the collider is not running.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().OuterBounds(); }

    /// After a jump: the way from the old place touches nothing. Being enabled counts as a jump.
    void ForgetMotion() { sweepStart.reset(); }

protected:
    explicit Collider(bool inIsTrigger) : isTrigger(inIsTrigger) {}

    void NoteChange();

private:
    friend class Physics;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 Motion() const { return shape.centre - sweepStart.value_or(shape.centre); }
    Bounds SweptBounds() const;

    // What a physics step reads of each collider that has moved lies together, ahead of the signals below: in a crowd
    // every one of them is fetched from memory. The shape, its sweep and its place are as last filed in the broad
    // phase.
    Shape shape;
    std::optional<Vec3> sweepStart;
    BroadPhase::Place place;
    std::uint64_t lastVisit = 0;
    std::uint64_t lastExamined = 0;
    /// The step that is to examine it, if it is later than the last.
    std::uint64_t examineAt = 0;
    bool isTrigger;
    bool needsFiling = false;
    /// It has run without a break since the last physics step began.
    bool isSettled = false;

    std::vector<Collider*> contacts;
    /// Where each collider in contact keeps this one among its own, so that either side is found from the other: a
    /// range among a crowd need not search its long list. `kOneSided` while the older of the two is being told, before
    /// the other has a side. Apart from the contacts, which every step walks.
    static constexpr std::uint32_t kOneSided = ~0u;
    std::vector<std::uint32_t> contactBacks;

public:
    // The signals come last only to keep the data above together.

    /// Raised on both sides when either is a trigger: exits first, then entries in the order in which they happened.
    /// A collider that is disabled or destroyed leaves its contacts there and then.
    Signal<Collider&> triggerEnter, triggerExit;
    /// Raised on both sides when neither is a trigger.
    Signal<const Collision&> collisionEnter;
};

struct SphereSettings {
    float radius = 0.5f;
    Vec3 centre{0};
    bool isTrigger = false;
};

/// Its radius grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(const SphereSettings& settings = {})
        : Collider(settings.isTrigger), centre(settings.centre), radius(settings.radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value);
    Shape WorldShape() const override;

private:
    Vec3 centre;
    float radius;
};

struct BoxSettings {
    Vec3 size{1};
    Vec3 centre{0};
    bool isTrigger = false;
};

/// Always axis-aligned: on a turned object it is the bounds of the turned box.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const BoxSettings& settings = {})
        : Collider(settings.isTrigger), centre(settings.centre), size(settings.size) {}

    Shape WorldShape() const override;

private:
    Vec3 centre;
    Vec3 size;
};
