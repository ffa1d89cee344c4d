/*
 * Holds a state's identifier, name and five optional actions. The state machine calls the virtual
 * steps, and each passes to its own action, so a state can be made from lambdas or by deriving and
 * overriding.
 */
#pragma once

#include <functional>
#include <string>

namespace GenericFSM {

/// One state of a `FiniteStateMachine`. Each step runs its action, if there is one, unless it is overridden.
template <class T>
class State {
public:
    using DelegateNoArg = std::function<void()>;

    // Sets no actions, so every step does nothing until one is assigned or overridden.
    explicit State(T id, std::string name = {}) : Name(std::move(name)), StateID(id) {}
    State(T id, DelegateNoArg onEnter, DelegateNoArg onExit, DelegateNoArg onUpdate = {},
          DelegateNoArg onFixedUpdate = {}, DelegateNoArg onLateUpdate = {})
        : State(id, std::string{}, std::move(onEnter), std::move(onExit), std::move(onUpdate), std::move(onFixedUpdate),
                std::move(onLateUpdate)) {}
    State(T id, std::string name, DelegateNoArg onEnter, DelegateNoArg onExit, DelegateNoArg onUpdate = {},
          DelegateNoArg onFixedUpdate = {}, DelegateNoArg onLateUpdate = {})
        : Name(std::move(name)),
          StateID(id),
          OnEnter(std::move(onEnter)),
          OnExit(std::move(onExit)),
          OnUpdate(std::move(onUpdate)),
          OnFixedUpdate(std::move(onFixedUpdate)),
          OnLateUpdate(std::move(onLateUpdate)) {}
    // Virtual because the machine owns and deletes derived states through this base.
    virtual ~State() = default;

    virtual void Enter() { Run(OnEnter); }
    // The action isn't given the frame time; a state that needs it overrides this.
    virtual void FrameStep(float /*deltaTime*/) { Run(OnUpdate); }
    virtual void PhysicsStep() { Run(OnFixedUpdate); }
    virtual void AfterFrameStep() { Run(OnLateUpdate); }
    virtual void Exit() { Run(OnExit); }

    std::string Name;
    // The machine copies this as its key when the state is added, so a later change doesn't move
    // the state.
    T StateID;
    DelegateNoArg OnEnter, OnExit, OnUpdate, OnFixedUpdate, OnLateUpdate;

private:
    static void Run(const DelegateNoArg& action) {
        // Calling an empty `std::function` would throw `std::bad_function_call`.
        if (action) action();
    }
};

}  // namespace GenericFSM
