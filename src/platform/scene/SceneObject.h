#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
class SceneObject;

/// A recipe for an object: `build` adds components and children to a fresh one. Nothing wakes until it returns.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A named place in a scene. It owns its components and its children.
class SceneObject final : public Tracked {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    ~SceneObject() override;

    std::string name;
    std::string tag{kUntagged};

    /// The physics layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Find`, for a component that must be there.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        Require(found != nullptr, "an object lacks a component that it needs");
        return *found;
    }

    /// Looks here, then in the children, depth first, active or not.
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (const auto& child : children) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// Looks here, then upward.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Hierarchy

    SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3{0});
    /// Builds the template as a new child and wakes it.
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate);

    /// Null only for the one object above the roots of all scenes.
    SceneObject* Parent() const { return parent; }
    /// Makes this the last child of `newParent`, in whichever scene that is. The local transform is kept.
    void SetParent(SceneObject& newParent);
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    /// The first descendant of that name, depth first, or null.
    SceneObject* FindChild(std::string_view childName) const;
    /// The root of the scene that this object belongs to.
    SceneObject& SceneRoot();

    // Life

    void SetActive(bool value);
    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return active; }

    /// Destroys it with its children near the end of this frame, or of the first frame after `delay` seconds.
    void Destroy(float delay = 0);
    /// Moves it out of its scene, so that it lasts to the end of the run.
    void KeepAcrossScenes();

    // Placement

    const Transform& LocalTransform() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalTransform(const Transform& value);
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    const Transform& WorldTransform() const {
        if (worldIsStale) UpdateWorldTransform();
        return world;
    }
    Vec3 Position() const { return WorldTransform().position; }
    Quat Rotation() const { return WorldTransform().rotation; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    /// Turns to face the point; stays as it is when it stands on it.
    void LookAt(Vec3 point);

    /// Raised when the layer changes, and at the first move after the world transform was last read.
    /// A listener only takes note: the move may not be complete yet.
    Signal<> placementChanged;

private:
    friend class World;

    SceneObject(std::string inName, SceneObject* inParent);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void UpdateActivity();
    void MarkActivity();
    void RefreshComponents();
    void MarkWorldStale();
    void UpdateWorldTransform() const;

    SceneObject* parent;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    Transform local;
    mutable Transform world;
    mutable bool worldIsStale = true;
    int layer = 0;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
};
