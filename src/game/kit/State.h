#pragma once

#include <functional>
#include <string>

namespace GenericFSM {

/// One state of a `FiniteStateMachine`. Each step runs its action, if there is one, unless it is overridden.
template <class T>
class State {
public:
    using DelegateNoArg = std::function<void()>;

    explicit State(T id, std::string name = {}) : Name(std::move(name)), StateID(id) {}
    virtual ~State() = default;

    virtual void Enter() { Run(OnEnter); }
    virtual void FrameStep(float /*deltaTime*/) { Run(OnUpdate); }
    virtual void PhysicsStep() { Run(OnFixedUpdate); }
    virtual void AfterFrameStep() { Run(OnLateUpdate); }
    virtual void Exit() { Run(OnExit); }

    std::string Name;
    T StateID;
    DelegateNoArg OnEnter, OnExit, OnUpdate, OnFixedUpdate, OnLateUpdate;

private:
    static void Run(const DelegateNoArg& action) {
        if (action) action();
    }
};

}  // namespace GenericFSM
