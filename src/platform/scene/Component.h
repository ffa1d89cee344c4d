#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <bitset>
#include <cstdint>

/// The parts of a frame in which components are called, in order. The game's components use `PhysicsStep`,
/// `Frame` and `AfterFrame`; the four in between belong to the platform's own and call `OnAdvance`.
enum class Phase { PhysicsStep, Frame, Agents, Animators, Tweens, Particles, AfterFrame };
inline constexpr std::size_t kPhaseCount = 7;

/// One behaviour of a scene object. Its life:
///
///  - constructor: takes its settings and references. It has no object yet.
///  - `OnWake`: once, when its object is first active. In a template or scene that is after all of it is built.
///  - `OnEnable` and `OnDisable`: whenever it starts and stops running (enabled, on an active object).
///  - `OnStart`: once, early in the first frame that finds it running, before any of its frame calls.
///  - `OnPhysicsStep`, `OnFrame`, `OnAfterFrame`: while it runs, in order of creation.
///  - `OnDestroy`: once, if it woke. Whatever is destroyed along with it is disabled but still in memory.
///
/// A plain reference is right for something built with the component that goes with it (its own object's
/// children, the rest of its scene). Anything else is kept as a `Handle`.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Grows with every component made in a run: the key for any order that must repeat.
    std::uint64_t CreationOrder() const { return creationOrder; }

    /// Runs the routine up to its first wait. It is never resumed once the object is deactivated or destroyed,
    /// even by the routine itself. On an inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    /// Does nothing for a routine that has ended.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Joins or leaves a phase, so that a component with nothing to do costs nothing.
    void SetPhase(Phase phase, bool wanted);

private:
    friend class SceneObject;
    friend class World;
    friend class PhaseList;
    friend class RoutineScheduler;

    // A component that does not override one of these is never visited in that phase again.
    virtual void OnPhysicsStep(float /*step*/) { SetPhase(Phase::PhysicsStep, false); }
    virtual void OnFrame(float /*deltaTime*/) { SetPhase(Phase::Frame, false); }
    virtual void OnAfterFrame(float /*deltaTime*/) { SetPhase(Phase::AfterFrame, false); }
    virtual void OnAdvance(float /*deltaTime*/) {}

    /// Makes the calls that bring the component in line with its own and its object's state.
    void Refresh();
    void JoinPhases();

    static constexpr unsigned kGamePhases =
        1u << unsigned(Phase::PhysicsStep) | 1u << unsigned(Phase::Frame) | 1u << unsigned(Phase::AfterFrame);

    SceneObject* object = nullptr;
    std::uint64_t creationOrder = 0;
    std::vector<RoutineId> routines;
    std::bitset<kPhaseCount> wantedPhases{kGamePhases};
    std::bitset<kPhaseCount> listedPhases;
    bool enabled = true;
    bool underConstruction = false;
    bool awake = false;
    bool started = false;
    bool running = false;
};
