/*
 * Keeps the object tree and passes two kinds of change down it: activity and placement. Activity
 * is first marked through a whole branch, and only then are its components refreshed, which may
 * run their callbacks. World transforms are computed when read; a move only marks the branch stale
 * and tells the listeners. Destruction is queued with the world rather than done here.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/World.h"

SceneObject::SceneObject(std::string inName, SceneObject* inParent)
    : name(std::move(inName)), parent(inParent), active(!inParent || inParent->active) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int value) {
    if (std::exchange(layer, value) != value) placementChanged.Raise();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    World& scenes = Service<World>();
    Component& added = *components.emplace_back(std::move(component));
    // `Refresh` reads the object, so this comes first. During a build it returns at once, and the
    // component is noted in `beingBuilt` instead.
    added.object = this;
    added.creationOrder = ++scenes.componentsMade;
    added.underConstruction = scenes.buildDepth > 0;
    if (added.underConstruction) scenes.beingBuilt.push_back(&added);
    added.Refresh();
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    // Plain `new`, because the constructor is private and `std::make_unique` could not reach it.
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), this));
    child.local.position = localPosition;
    return child;
}

SceneObject& SceneObject::Instantiate(const ObjectTemplate& objectTemplate) {
    SceneObject& child = AddChild(objectTemplate.name);
    Service<World>().Build(objectTemplate, child);
    return child;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The object must have a parent. The caller has to hold the result, which is now the object's
    // only owner.
    const auto slot = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*slot);
    parent->children.erase(slot);
    return self;
}

void SceneObject::SetParent(SceneObject& newParent) {
    // The walk starts at `newParent` itself, so making an object its own parent is refused too. It
    // comes before `Detach`, so a refused move leaves the tree untouched.
    for (const SceneObject* ancestor = &newParent; ancestor; ancestor = ancestor->parent) {
        Require(ancestor != this, "an object cannot be moved under itself");
    }
    std::unique_ptr<SceneObject> self = Detach();
    parent = &newParent;
    newParent.children.push_back(std::move(self));
    MarkWorldStale();
    UpdateActivity();
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

// A scene's root is the object directly below the topmost one, so this must not be called on the
// topmost, which has no parent.
SceneObject& SceneObject::SceneRoot() { return parent->parent ? parent->SceneRoot() : *this; }

void SceneObject::SetActive(bool value) {
    if (activeSelf == value || !Life().IsAlive()) return;
    activeSelf = value;
    // A branch that is going down passes over its children that are switched off, so one that is switched off on the
    // way, by a component above it, must be told here.
    if (!value && !active) return RefreshComponents();
    UpdateActivity();
}

void SceneObject::Destroy(float delay) {
    World& scenes = Service<World>();
    doomed = true;
    // With the world's time at 12 and a delay of 3, the entry is due at 15. Nothing is freed here,
    // so a component may destroy its own object in the middle of a call.
    scenes.doomed.push_back({this, scenes.time + delay});
}

void SceneObject::KeepAcrossScenes() {
    SceneObject& lasting = Service<World>().LastingRoot();
    if (parent != &lasting) SetParent(lasting);
}

void SceneObject::UpdateActivity() {
    // Switching on an object below an inactive parent ends here: it stays inactive until the
    // parent comes up.
    if (active == (activeSelf && parent->active)) return;
    // The whole branch changes before any component hears of it.
    MarkActivity();
    RefreshComponents();
}

void SceneObject::MarkActivity() {
    active = activeSelf && parent->active;
    for (const auto& child : children) {
        // A child that is switched off is inactive whatever happens above it, so its branch is
        // already right.
        if (child->activeSelf) child->MarkActivity();
    }
}

void SceneObject::RefreshComponents() {
    // By index: a component may add others, or move a child away, when it wakes.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    // The index advances only if the child is still in its slot. If child 1 of 0, 1, 2 moves away,
    // the former child 2 slides into slot 1 and is visited next.
    for (std::size_t i = 0; i < children.size();) {
        SceneObject* child = children[i].get();
        if (child->activeSelf) child->RefreshComponents();
        if (i < children.size() && children[i].get() == child) ++i;
    }
}

void SceneObject::SetLocalTransform(const Transform& value) {
    local = value;
    MarkWorldStale();
}

void SceneObject::SetLocalPosition(Vec3 value) {
    local.position = value;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat value) {
    local.rotation = value;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 value) {
    local.scale = value;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent->WorldTransform().Undo(value)); }

// The conjugate of a unit quaternion is its inverse. With the parent turned 90 degrees and 120
// wanted about the same axis, 30 is stored.
void SceneObject::SetRotation(Quat value) { SetLocalRotation(glm::conjugate(parent->Rotation()) * value); }

void SceneObject::LookAt(Vec3 point) {
    const Vec3 direction = NormalizedOrZero(point - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction));
}

void SceneObject::MarkWorldStale() {
    // A stale object's descendants are stale already.
    if (std::exchange(worldIsStale, true)) return;
    placementChanged.Raise();
    for (const auto& child : children) child->MarkWorldStale();
}

void SceneObject::UpdateWorldTransform() const {
    // Reading the parent refreshes it first, so an up-to-date object never has a stale ancestor.
    // `MarkWorldStale` relies on this when it stops at an object that is already stale.
    world = parent ? parent->WorldTransform() * local : local;
    worldIsStale = false;
}
