#include "platform/physics/Physics.h"

#include "platform/scene/World.h"

#include <tuple>

namespace {

/// Room for this many is made at the first contact: among towers, an enemy is in many ranges at once.
constexpr std::size_t kUsualContacts = 32;
/// How far ahead a walk through the moving colliders asks for the next ones: a crowd's lie all over the heap.
constexpr std::size_t kLookAhead = 4;

}  // namespace

Physics::Physics() { Service<World>().physicsStepped.Add(Bind(*this, &Physics::Step)); }

void Physics::PairLayers(int layer, LayerMask others) {
    pairedLayers.at(layer) = pairedLayers.at(layer) | others;
    others.ForEach([&](int other) { pairedLayers[other] = pairedLayers[other] | LayerMask::Of(layer); });
}

/// Passes over the colliders that have been visited since `visitCount` last grew.
template <class Visit>
void Physics::ForEachNear(const Bounds& bounds, LayerMask layers, Visit visit) {
    broadPhase.ForEachNear(bounds, layers, [&](Collider& collider) {
        if (std::exchange(collider.lastVisit, visitCount) != visitCount) visit(collider);
    });
}

std::optional<CastHit> Physics::RayCast(const Ray& ray, float maxDistance, LayerMask layers) {
    SphereCast(ray, 0, maxDistance, layers, rayHits);
    return rayHits.empty() ? std::nullopt : std::optional{rayHits.front()};
}

void Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                         std::vector<CastHit>& hits) {
    FileChanged();
    ++visitCount;
    hits.clear();
    const float length = std::min(maxDistance, kUnlimited);
    const Shape sphere{.centre = ray.origin, .radius = radius};
    const Vec3 motion = ray.direction * length;
    ForEachNear({ray.At(length / 2), glm::abs(motion) / 2.0f + radius}, layers, [&](Collider& collider) {
        if (const auto part = sphere.Sweep(motion, collider.shape)) {
            hits.push_back({&collider, *part * length, collider.shape.ClosestPoint(ray.At(*part * length))});
        }
    });
    std::ranges::sort(hits, {}, [](const CastHit& hit) {
        return std::pair{hit.distance, hit.collider->CreationOrder()};
    });
}

void Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers, std::vector<Collider*>& found) {
    FileChanged();
    ++visitCount;
    found.clear();
    const Shape sphere{.centre = centre, .radius = radius};
    ForEachNear(sphere.OuterBounds(), layers, [&](Collider& collider) {
        if (sphere.Touches(collider.shape)) found.push_back(&collider);
    });
    std::ranges::sort(found, {}, &Collider::CreationOrder);
}

bool Physics::IsAnyInSphere(Vec3 centre, float radius, LayerMask layers) {
    FileChanged();
    const Shape sphere{.centre = centre, .radius = radius};
    bool found = false;
    broadPhase.ForEachNear(sphere.OuterBounds(), layers,
                           [&](const Collider& collider) { found = found || sphere.Touches(collider.shape); });
    return found;
}

void Physics::Remove(Collider& collider) {
    broadPhase.Move(collider, std::exchange(collider.place, {}), {});
    collider.isSettled = false;
    while (!collider.contacts.empty()) EndContactAt(collider, collider.contacts.size() - 1);
}

void Physics::FileChanged() {
    for (std::size_t i = 0; i < unfiled.size(); ++i) {
        if (i + kLookAhead < unfiled.size()) unfiled[i + kLookAhead].Prefetch();
        Collider* collider = unfiled[i].Get();
        if (!collider) continue;
        collider->needsFiling = false;
        if (!collider->IsRunning()) continue;

        collider->shape = collider->WorldShape();
        const auto place = BroadPhase::PlaceOf(collider->Object().Layer(), collider->SweptBounds());
        broadPhase.Move(*collider, std::exchange(collider->place, place), place);
        ExamineNextStep(*collider);
    }
    unfiled.clear();
}

void Physics::ExamineNextStep(Collider& collider) {
    if (std::exchange(collider.examineAt, stepCount + 1) != stepCount + 1) unexamined.emplace_back(collider);
}

void Physics::Step() {
    FileChanged();
    ++stepCount;
    examining.swap(unexamined);
    // One pass, which a crowd's colliders make worth it. Nothing that is examined later reads the motion of one that
    // is done, and whether it has settled counts only once the contacts change.
    for (std::size_t i = 0; i < examining.size(); ++i) {
        if (i + kLookAhead < examining.size()) examining[i + kLookAhead].Prefetch();
        Collider* collider = examining[i].Get();
        if (!collider) continue;
        if (collider->IsRunning()) Examine(*collider);
        collider->sweepStart = collider->shape.centre;
        collider->isSettled = collider->IsRunning();
    }
    examining.clear();

    std::ranges::sort(changes, {}, [](const Change& change) {
        return std::tuple{change.time, change.first->CreationOrder(), change.second->CreationOrder()};
    });
    for (const Change& change : changes) {
        if (change.time == Change::kExit) {
            EndContact(*change.first, *change.second);
        } else {
            BeginContact(*change.first, *change.second);
        }
    }
    changes.clear();
}

void Physics::Examine(Collider& collider) {
    // Of two that have both moved, the first to be examined speaks for the pair.
    const auto isDone = [this](const Collider& other) { return other.lastExamined == stepCount; };
    const LayerMask paired = pairedLayers[collider.place.layer];
    collider.lastExamined = stepCount;

    ++visitCount;
    for (Collider* other : collider.contacts) {
        other->lastVisit = visitCount;
        if (isDone(*other) || (paired.Has(other->place.layer) && collider.shape.Touches(other->shape))) continue;
        NoteChange(Change::kExit, collider, *other);
    }

    const Vec3 ownMotion = collider.Motion();
    ForEachNear(collider.SweptBounds(), paired, [&](Collider& other) {
        if (isDone(other)) return;
        // Something that has only just appeared was not in anybody's way.
        const Vec3 motion = collider.sweepStart && other.sweepStart ? ownMotion - other.Motion() : Vec3{0};
        Shape mover = collider.shape;
        mover.radius += std::abs(motion.x) + std::abs(motion.y) + std::abs(motion.z);
        if (!mover.Touches(other.shape)) return;

        mover = {collider.shape.centre - motion, collider.shape.extents, collider.shape.radius};
        const bool touchesNow = collider.shape.Touches(other.shape);
        const auto time = mover.Sweep(motion, other.shape);
        if (!time && !touchesNow) return;
        NoteChange(time.value_or(1), collider, other);
        // It has passed right through, and leaves in the next step even if it stops here.
        if (!touchesNow) ExamineNextStep(collider);
    });
}

void Physics::NoteChange(float time, Collider& one, Collider& other) {
    if (&one.Object() == &other.Object()) return;
    const bool isOlder = one.CreationOrder() < other.CreationOrder();
    changes.push_back({time, isOlder ? &one : &other, isOlder ? &other : &one});
}

void Physics::BeginContact(Collider& first, Collider& second) {
    // Any listener may take either of them out of play, and even bring it back somewhere else.
    const auto bothRemain = [&] { return first.isSettled && second.isSettled; };
    const auto tell = [](Collider& self, Collider& other) {
        if (self.isTrigger || other.isTrigger) {
            self.triggerEnter.Raise(other);
        } else {
            self.collisionEnter.Raise({other, other.shape.ClosestPoint(self.shape.centre)});
        }
    };
    if (!bothRemain()) return;
    telling = {&first, first.contacts.size()};
    AddContact(first, second, Collider::kOneSided);
    tell(first, second);
    if (bothRemain() && telling.self) {
        first.contactBacks[telling.index] = std::uint32_t(second.contacts.size());
        AddContact(second, first, std::uint32_t(telling.index));
        telling.self = nullptr;
        tell(second, first);
    } else {
        EndContact(first, second);
        telling.self = nullptr;
    }
}

void Physics::EndContact(Collider& first, Collider& second) {
    if (const auto index = FindContact(first, second)) {
        EndContactAt(first, *index);
    } else if (const auto other = FindContact(second, first)) {
        EndContactAt(second, *other);
    }
}

void Physics::EndContactAt(Collider& self, std::size_t index) {
    Collider& other = *self.contacts[index];
    const std::uint32_t back = self.contactBacks[index];
    const bool otherKnew = back != Collider::kOneSided;
    if (otherKnew) DropContact(other, back);
    DropContact(self, index);
    if (!self.isTrigger && !other.isTrigger) return;
    self.triggerExit.Raise(other);
    if (otherKnew) other.triggerExit.Raise(self);
}

std::optional<std::size_t> Physics::FindContact(const Collider& self, const Collider& other) const {
    if (telling.self == &self && self.contacts[telling.index] == &other) return telling.index;
    // Every other contact has both sides, so the shorter list is the one to search.
    const bool fromSelf = self.contacts.size() <= other.contacts.size();
    const Collider& searched = fromSelf ? self : other;
    const auto found = std::ranges::find(searched.contacts, fromSelf ? &other : &self);
    if (found == searched.contacts.end()) return std::nullopt;
    const auto index = std::size_t(found - searched.contacts.begin());
    if (fromSelf) return index;
    const std::uint32_t back = other.contactBacks[index];
    return back == Collider::kOneSided ? std::nullopt : std::optional<std::size_t>{back};
}

void Physics::AddContact(Collider& self, Collider& other, std::uint32_t back) {
    self.contacts.reserve(kUsualContacts);
    self.contactBacks.reserve(kUsualContacts);
    self.contacts.push_back(&other);
    self.contactBacks.push_back(back);
}

void Physics::DropContact(Collider& self, std::size_t index) {
    // Nothing reads a list in order, as the changes of a step are sorted: the last side takes the place of the one
    // that goes, and its other side learns where it now is.
    const std::size_t last = self.contacts.size() - 1;
    if (telling.self == &self) {
        if (telling.index == index) telling.self = nullptr;
        if (telling.index == last) telling.index = index;
    }
    if (index != last) {
        Collider& moved = *(self.contacts[index] = self.contacts[last]);
        const std::uint32_t back = self.contactBacks[index] = self.contactBacks[last];
        if (back != Collider::kOneSided) moved.contactBacks[back] = std::uint32_t(index);
    }
    self.contacts.pop_back();
    self.contactBacks.pop_back();
}
