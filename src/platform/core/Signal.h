#pragma once

#include "platform/core/Delegate.h"

#include <algorithm>
#include <vector>

/// A list of listeners, called in the order in which they were added. The list may change while it is raised:
/// a listener added waits for the next raise, a listener removed is not called, and neither is one whose
/// owner has been destroyed. Raising allocates nothing.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<Args...>;

    /// A listener added twice is called twice.
    void Add(Listener listener) {
        if (listeners.size() == listeners.capacity()) DropDead();
        listeners.push_back(std::move(listener));
    }

    /// Adds the listener unless an equal one is there.
    void AddOnce(Listener listener) {
        if (std::ranges::find(listeners, listener) == listeners.end()) Add(std::move(listener));
    }

    /// Removes the first equal listener, if there is one.
    void Remove(const Listener& listener) {
        const auto found = std::ranges::find(listeners, listener);
        if (found == listeners.end()) return;
        if (raising > 0) {
            *found = {};
        } else {
            listeners.erase(found);
        }
    }

    void Clear() {
        std::ranges::fill(listeners, Listener{});
        DropDead();
    }

    void Raise(Args... args) {
        bool metDead = false;
        {
            const RaiseScope scope{raising};
            for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
                // A copy, because the call may grow the list.
                const Listener listener = listeners[i];
                metDead |= !listener;
                listener(args...);
            }
        }
        if (metDead) DropDead();
    }

private:
    struct RaiseScope {
        explicit RaiseScope(int& inDepth) : depth(++inDepth) {}
        ~RaiseScope() { --depth; }
        int& depth;
    };

    void DropDead() {
        if (raising == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    }

    std::vector<Listener> listeners;
    int raising = 0;
};
