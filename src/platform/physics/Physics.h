#pragma once

#include "platform/core/Services.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider.h"

#include <array>
#include <vector>

/// What a cast has met.
struct CastHit {
    Collider* collider = nullptr;
    /// 0 for what a sphere overlaps at its start.
    float distance = 0;
    Vec3 point{0};
};

/// The running colliders: `Service<Physics>()`. Queries see them, triggers included, where their objects are now.
/// They replace the contents of the caller's vector, so one that is kept costs no allocation. A physics step looks
/// only at the colliders that have changed since the last.
class Physics {
public:
    static constexpr float kUnlimited = 1e4f;

    Physics();

    /// Lets colliders on `layer` and colliders on `others` hear of each other. No layers are paired at first.
    void PairLayers(int layer, LayerMask others);

    /// The nearest collider along the ray.
    std::optional<CastHit> RayCast(const Ray& ray, float maxDistance, LayerMask layers);
    /// Everything that a sphere touches on its way along the ray: nearest first, then in order of creation.
    void SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers, std::vector<CastHit>& hits);
    /// Everything that touches the sphere, in order of creation.
    void OverlapSphere(Vec3 centre, float radius, LayerMask layers, std::vector<Collider*>& found);
    bool IsAnyInSphere(Vec3 centre, float radius, LayerMask layers);

private:
    friend class Collider;

    /// A contact that begins or ends in this step. `first` is the older collider.
    struct Change {
        static constexpr float kExit = -1;

        /// How far into the step the two met, or `kExit`.
        float time;
        Collider* first;
        Collider* second;
    };

    template <class Visit>
    void ForEachNear(const Bounds& bounds, LayerMask layers, Visit visit);

    void Remove(Collider& collider);
    void FileChanged();
    void Step();
    void Examine(Collider& collider);
    void ExamineNextStep(Collider& collider);
    void NoteChange(float time, Collider& one, Collider& other);
    void BeginContact(Collider& first, Collider& second);
    void EndContact(Collider& first, Collider& second);
    /// Ends the contact that `self` keeps at `index`, telling each side that had heard of it.
    void EndContactAt(Collider& self, std::size_t index);
    std::optional<std::size_t> FindContact(const Collider& self, const Collider& other) const;
    static void AddContact(Collider& self, Collider& other, std::uint32_t back);
    void DropContact(Collider& self, std::size_t index);

    BroadPhase broadPhase;
    std::array<LayerMask, kLayerCount> pairedLayers{};
    std::vector<Handle<Collider>> unfiled, unexamined, examining;
    std::vector<Change> changes;
    std::vector<CastHit> rayHits;
    /// The side of the contact that is beginning, which has no other side yet.
    struct {
        Collider* self = nullptr;
        std::size_t index = 0;
    } telling;
    std::uint64_t visitCount = 0;
    std::uint64_t stepCount = 0;
};
