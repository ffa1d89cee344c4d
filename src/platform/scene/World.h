#pragma once

#include "platform/core/Services.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/RoutineScheduler.h"

#include <array>
#include <map>

/// A scene on its way in. It activates at the start of the first frame that finds it ready and released.
class SceneLoad final : public Tracked {
public:
    static constexpr float kReadyProgress = 0.9f;

    /// 0 in the frame of the request, then `kReadyProgress`. The load is gone once its scene is active.
    float Progress() const { return progress; }

    /// Set this to false at once to hold the scene back.
    bool allowActivation = true;

private:
    friend class World;
    int index = 0;
    float progress = 0;
};

/// The loaded scenes and the frame that drives them: `Service<World>()`. See docs/architecture.md for the order.
class World {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    World();
    ~World();

    // Scenes

    /// The template builds the scene's objects under its root.
    void RegisterScene(int index, ObjectTemplate scene);
    /// Loads a scene on top of those that are loaded.
    Handle<SceneLoad> LoadScene(int index);
    /// The scene goes at the start of the next frame, before any other activates; then `onDone` is called.
    void UnloadScene(int index, Action onDone = {});
    /// Indices, in the order in which the scenes were activated.
    std::vector<int> LoadedScenes() const;
    /// Null unless the scene is loaded.
    SceneObject* SceneRoot(int index) const;
    /// Parent of the objects that outlive scenes.
    SceneObject& LastingRoot() const { return *lastingRoot; }
    /// The lasting root, then the root of each loaded scene.
    std::span<const std::unique_ptr<SceneObject>> Roots() const { return top->Children(); }

    /// The first `T` on an active object, or null. It searches everything: not for every frame.
    template <class T>
    T* FindActive() const {
        T* found = nullptr;
        VisitActive(*top, [&](const SceneObject& object) { return (found = object.Find<T>()) == nullptr; });
        return found;
    }

    /// Every `T` on an active object, depth first.
    template <class T>
    std::vector<T*> FindAllActive() const {
        std::vector<T*> all;
        VisitActive(*top, [&](const SceneObject& object) {
            if (T* found = object.Find<T>()) all.push_back(found);
            return true;
        });
        return all;
    }

    // The frame

    void RunFrame(float elapsed);
    /// Destroys every object. The host calls it while all services still stand.
    void Shutdown();

    /// Seconds since the last frame; `kPhysicsStep` during a physics step.
    float DeltaTime() const { return deltaTime; }
    double Time() const { return time; }
    std::uint64_t FrameCount() const { return frameCount; }

    /// After the components of each physics step: trigger notifications.
    Signal<> physicsStepped;
    /// Between physics and the per-frame calls: fingers and pointer events.
    Signal<> inputDue;
    /// After deferred destruction, before the end-of-frame routines.
    Signal<> drawDue;

private:
    friend class Component;
    friend class SceneObject;

    struct LoadedScene {
        int index;
        SceneObject* root;
    };
    struct Unload {
        int index;
        Action onDone;
    };
    struct Doom {
        Handle<SceneObject> object;
        double due;
    };

    /// Stops, and returns false, when `visit` returns false.
    static bool VisitActive(const SceneObject& object, const std::function<bool(const SceneObject&)>& visit);

    void Build(const ObjectTemplate& objectTemplate, SceneObject& object);
    void ChangeScenes();
    void StartComponents();
    void StepPhysics();
    void RunPhase(Phase phase);
    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    void Retire(SceneObject& object);
    void FreeRetired();

    std::unique_ptr<SceneObject> top;
    SceneObject* lastingRoot;
    std::map<int, ObjectTemplate> sceneTemplates;
    std::vector<LoadedScene> scenes;
    std::vector<std::unique_ptr<SceneLoad>> loads;
    std::vector<Unload> unloads;

    int buildDepth = 0;
    std::uint64_t componentsMade = 0;
    std::vector<Component*> beingBuilt;
    std::vector<Handle<Component>> waitingToStart;
    std::vector<Component*> starting;
    std::vector<Doom> doomed;
    std::vector<std::unique_ptr<SceneObject>> retired;
    std::array<PhaseList, kPhaseCount> phases;
    RoutineScheduler routines;

    float deltaTime = 0;
    double time = 0;
    double physicsDebt = 0;
    std::uint64_t frameCount = 0;
};

/// The frame time, for routines and others who are not handed it.
inline float DeltaTime() { return Service<World>().DeltaTime(); }
