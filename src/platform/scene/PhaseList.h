#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// The components that have work in one phase, in order of creation. Those that join are merged in when the
/// phase next runs, and those that stop are dropped then, so the list never changes while it is walked.
class PhaseList {
public:
    void Add(Component& component) { joining.push_back({component.creationOrder, &component}); }
    void Run(Phase phase, float deltaTime);
    /// Before destroyed components are freed.
    void ForgetDestroyed();

private:
    struct Member {
        std::uint64_t order;
        Component* component;

        bool operator<(const Member& other) const { return order < other.order; }
    };

    void MergeJoining();

    std::vector<Member> members;
    std::vector<Member> joining;
    std::vector<Member> merged;
};
