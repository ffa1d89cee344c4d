#pragma once

#include "game/kit/State.h"
#include "platform/core/Require.h"

#include <map>
#include <memory>

namespace GenericFSM {

/// Owns states keyed by an enumeration, switches between them, and forwards its owner's steps to the current one.
template <class T>
class FiniteStateMachine {
public:
    /// Ignored when the state's identifier is taken.
    void Add(std::unique_ptr<State<T>> state) {
        const T stateID = state->StateID;
        allStates.try_emplace(stateID, std::move(state));
    }

    /// Throws when `stateID` is taken.
    void Add(T stateID, std::unique_ptr<State<T>> state) {
        Require(allStates.try_emplace(stateID, std::move(state)).second, "a state is added twice");
    }

    /// Null for an identifier that was never added.
    State<T>* GetState(T stateID) const {
        const auto found = allStates.find(stateID);
        return found == allStates.end() ? nullptr : found->second.get();
    }

    State<T>* GetCurrentState() const { return currentState; }

    /// Throws, and changes nothing, for an identifier that was never added.
    void SetCurrentState(T stateID) {
        State<T>* state = GetState(stateID);
        Require(state != nullptr, "a switch to a state that was never added");
        SetCurrentState(state);
    }

    /// The old state is still current during its `Exit`; the new one already is during its `Enter`.
    void SetCurrentState(State<T>* state) {
        if (state == currentState) return;
        if (currentState) currentState->Exit();
        currentState = state;
        if (state) state->Enter();
    }

    void FrameStep(float deltaTime) {
        if (currentState) currentState->FrameStep(deltaTime);
    }
    void PhysicsStep() {
        if (currentState) currentState->PhysicsStep();
    }
    void AfterFrameStep() {
        if (currentState) currentState->AfterFrameStep();
    }

private:
    std::map<T, std::unique_ptr<State<T>>> allStates;
    State<T>* currentState = nullptr;
};

}  // namespace GenericFSM
