/*
 * Drives a tree of scene objects through frames; the scene loads and unloads that callers ask for
 * are queued until the next `RunFrame`. There, scene changes come first, then pending starts,
 * physics, input, the per-frame phases, due destructions and drawing. Destruction has two stages:
 * `DestroyNow` takes an object out of the tree but keeps its memory in `retired`, and
 * `FreeRetired` releases it once the phase lists and routines have let go.
 */
#include "platform/scene/World.h"

// `lastingRoot` is made from `top`, so `top` must stay declared before it: members are initialised
// in order of declaration.
World::World() : top(new SceneObject("World", nullptr)), lastingRoot(&top->AddChild("Lasting")) {}

World::~World() = default;

void World::RegisterScene(int index, ObjectTemplate scene) { sceneTemplates[index] = std::move(scene); }

Handle<SceneLoad> World::LoadScene(int index) {
    Require(sceneTemplates.contains(index), "no scene has that index");
    // On the heap, so that the load keeps its address while it moves between lists.
    SceneLoad& load = *loads.emplace_back(std::make_unique<SceneLoad>());
    load.index = index;
    return load;
}

void World::UnloadScene(int index, Action onDone) { unloads.push_back({index, std::move(onDone)}); }

std::vector<int> World::LoadedScenes() const {
    std::vector<int> indices;
    for (const LoadedScene& scene : scenes) indices.push_back(scene.index);
    return indices;
}

SceneObject* World::SceneRoot(int index) const {
    const auto found = std::ranges::find(scenes, index, &LoadedScene::index);
    return found == scenes.end() ? nullptr : found->root;
}

bool World::VisitActive(const SceneObject& object, const std::function<bool(const SceneObject&)>& visit) {
    // True means go on: an inactive object hides its subtree, but its siblings are still visited.
    if (!object.IsActive()) return true;
    return visit(object) &&
           std::ranges::all_of(object.children, [&](const auto& child) { return VisitActive(*child, visit); });
}

void World::RunFrame(float elapsed) {
    // After a stall of 3 seconds the frame counts as 0.1, which bounds the physics steps below; a
    // negative time counts as 0.
    deltaTime = std::clamp(elapsed, 0.0f, kLongestFrame);
    time += deltaTime;
    ++frameCount;
    routines.BeginFrame(time);

    ChangeScenes();
    StartComponents();
    StepPhysics();
    inputDue.Raise();
    RunPhase(Phase::Frame);
    routines.ResumeTimed();
    for (const Phase phase : {Phase::Agents, Phase::Animators, Phase::Tweens, Phase::Particles, Phase::AfterFrame}) {
        RunPhase(phase);
    }
    DestroyDoomed();
    drawDue.Raise();
    routines.ResumeAtEndOfFrame();
}

void World::Shutdown() {
    // Newest first, so that a scene still finds whatever it was loaded on top of.
    for (; !scenes.empty(); scenes.pop_back()) DestroyNow(*scenes.back().root);
    while (!lastingRoot->children.empty()) DestroyNow(*lastingRoot->children.back());
    FreeRetired();
}

void World::Build(const ObjectTemplate& objectTemplate, SceneObject& object) {
    ++buildDepth;
    objectTemplate.build(object);
    // A template may build further objects inside this one; only the outermost build goes on, once
    // all the components exist.
    if (--buildDepth > 0) return;

    // Emptied first, so that a build set off by a refresh gathers a list of its own.
    const std::vector<Component*> built = std::exchange(beingBuilt, {});
    for (Component* component : built) component->underConstruction = false;
    for (Component* component : built) component->Refresh();
}

void World::ChangeScenes() {
    // Taken out first: an unload asked for in `onDone` waits for the next frame.
    for (const Unload& unload : std::exchange(unloads, {})) {
        if (SceneObject* root = SceneRoot(unload.index)) {
            DestroyNow(*root);
            std::erase_if(scenes, [root](const LoadedScene& scene) { return scene.root == root; });
            FreeRetired();
        }
        unload.onDone();
    }
    for (auto& load : std::exchange(loads, {})) {
        // A load met with progress 0 is only marked ready here, so it activates one frame later at
        // the earliest.
        if (load->progress < SceneLoad::kReadyProgress || !load->allowActivation) {
            load->progress = SceneLoad::kReadyProgress;
            loads.push_back(std::move(load));
            continue;
        }
        const ObjectTemplate& scene = sceneTemplates.at(load->index);
        scenes.push_back({load->index, &top->AddChild(scene.name)});
        Build(scene, *scenes.back().root);
    }
}

void World::StartComponents() {
    // What a start call makes or enables starts in this same step.
    while (!waitingToStart.empty()) {
        starting.clear();
        for (const Handle<Component>& waiting : waitingToStart) {
            if (waiting && waiting->running) starting.push_back(waiting.Get());
        }
        waitingToStart.clear();
        std::ranges::sort(starting, {}, &Component::creationOrder);
        for (Component* component : starting) {
            // A component queued twice starts once. One that an earlier start call stopped is
            // passed over with `started` still false.
            if (!component->running || std::exchange(component->started, true)) continue;
            component->JoinPhases();
            component->OnStart();
        }
    }
}

void World::StepPhysics() {
    const float frameTime = std::exchange(deltaTime, kPhysicsStep);
    // With no debt, a frame of 0.05 runs two steps and carries 0.01 over to the next frame.
    for (physicsDebt += frameTime; physicsDebt >= kPhysicsStep; physicsDebt -= kPhysicsStep) {
        RunPhase(Phase::PhysicsStep);
        physicsStepped.Raise();
    }
    deltaTime = frameTime;
}

void World::RunPhase(Phase phase) { phases[std::size_t(phase)].Run(phase, deltaTime); }

void World::DestroyDoomed() {
    // By index: a destruction may doom more, and those go now as well.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].object && doomed[i].due <= time) DestroyNow(*doomed[i].object);
    }
    std::erase_if(doomed, [](const Doom& doom) { return !doom.object; });
    FreeRetired();
}

void World::DestroyNow(SceneObject& object) {
    object.SetActive(false);
    Retire(object);
    retired.push_back(object.Detach());
}

void World::Retire(SceneObject& object) {
    object.doomed = true;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.awake) component.OnDestroy();
        component.Expire();
    }
    for (std::size_t i = 0; i < object.children.size(); ++i) Retire(*object.children[i]);
    object.Expire();
}

void World::FreeRetired() {
    if (retired.empty()) return;
    for (PhaseList& phase : phases) phase.ForgetDestroyed();
    routines.Sweep();
    retired.clear();
}
