/*
 * Turns changes of a component's own switch and of its object's activity into wake, enable and
 * disable calls, ties its routines to that activity, and enters it in the phase lists it wants.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object) Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) return {};
    return Service<World>().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // An id that this component does not hold is ignored, so it cannot stop another's routine.
    if (IsRoutineRunning(id)) Service<World>().routines.Stop(id);
}

void Component::StopAllRoutines() {
    while (!routines.empty()) Service<World>().routines.Stop(routines.back());
}

bool Component::IsRoutineRunning(RoutineId id) const { return std::ranges::find(routines, id) != routines.end(); }

void Component::SetPhase(Phase phase, bool wanted) {
    // Leaving only clears the bit; the phase's list drops the component when it next runs.
    wantedPhases[std::size_t(phase)] = wanted;
    if (wanted) JoinPhases();
}

void Component::Refresh() {
    if (underConstruction) return;
    // Each call may switch things again, so every test reads the state afresh.
    if (!object->IsActive()) StopAllRoutines();
    if (object->IsActive() && !awake) {
        awake = true;
        OnWake();
    }
    if (running == (enabled && object->IsActive())) return;
    // Flipped before the callbacks, so that a nested `Refresh` from inside one sees the new state
    // and does not repeat the call.
    running = !running;
    if (!running) return OnDisable();

    if (!started) Service<World>().waitingToStart.emplace_back(this);
    JoinPhases();
    OnEnable();
}

void Component::JoinPhases() {
    if (!running || !started) return;
    // Already listed phases are left out, or the component would be called twice in one frame.
    const auto toJoin = wantedPhases & ~listedPhases;
    listedPhases |= toJoin;
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (toJoin[phase]) Service<World>().phases[phase].Add(*this);
    }
}
