/*
 * Calls the running components of one phase in creation order, closing the gaps left by stopped
 * ones during the same walk. Newcomers wait in `joining` until the next run merges them.
 */
#include "platform/scene/PhaseList.h"

#include <algorithm>

namespace {

constexpr std::size_t kLookAhead = 6;

}  // namespace

void PhaseList::Run(Phase phase, float deltaTime) {
    MergeJoining();
    const auto bit = std::size_t(phase);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // A large crowd outgrows the processor's caches, and its components lie all over the heap.
        if (i + kLookAhead < members.size()) __builtin_prefetch(members[i + kLookAhead].component);
        const Member member = members[i];
        Component& component = *member.component;
        if (!component.running || !component.wantedPhases[bit]) {
            // With the bit cleared, `JoinPhases` can list the component again later. One that
            // stops and restarts before the walk reaches it still has its bit, and simply keeps
            // its place.
            component.listedPhases[bit] = false;
            continue;
        }
        // `kept` never passes `i`, so no unvisited member is overwritten: of A, B, C with B
        // stopped, C moves to slot 1 and the size becomes 2.
        members[kept++] = member;
        switch (phase) {
            case Phase::PhysicsStep: component.OnPhysicsStep(deltaTime); break;
            case Phase::Frame: component.OnFrame(deltaTime); break;
            case Phase::AfterFrame: component.OnAfterFrame(deltaTime); break;
            default: component.OnAdvance(deltaTime);
        }
    }
    members.resize(kept);
}

void PhaseList::ForgetDestroyed() {
    const auto isDestroyed = [](const Member& member) { return !member.component->Life().IsAlive(); };
    std::erase_if(members, isDestroyed);
    std::erase_if(joining, isDestroyed);
}

void PhaseList::MergeJoining() {
    if (joining.empty()) return;
    std::sort(joining.begin(), joining.end());
    merged.resize(members.size() + joining.size());
    std::merge(members.begin(), members.end(), joining.begin(), joining.end(), merged.begin());
    members.swap(merged);
    joining.clear();
}
