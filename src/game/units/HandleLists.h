#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Orvane::Valdrost {

// The fighters keep each other in lists of handles, which every death searches. These compare lives, which needs no
// look at the objects themselves.

template <class T>
bool Holds(const std::vector<Handle<T>>& list, const Tracked& item) {
    return std::ranges::find(list, item.Life(), &Handle<T>::Life) != list.end();
}

/// Keeps the order of the rest. False when the item was not there.
template <class T>
bool EraseFirst(std::vector<Handle<T>>& list, const Tracked& item) {
    const auto found = std::ranges::find(list, item.Life(), &Handle<T>::Life);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Handles in the order in which they were added, with a sorted copy of their lives beside them: whether an item is
/// there is a search in the copy, which a large crowd keeps cheap. An item may be in it more than once.
template <class T>
class OrderedHandles {
public:
    const std::vector<Handle<T>>& Items() const {
        // The gaps that leavers left are closed up here, once, rather than the rest moved at each departure.
        if (std::exchange(hasGaps, false)) std::erase_if(items, [](const Handle<T>& item) { return IsGap(item); });
        return items;
    }

    void Append(T& item) {
        items.emplace_back(item);
        lives.insert(std::ranges::upper_bound(lives, item.Life()), item.Life());
    }

    bool Holds(const Tracked& item) const { return std::ranges::binary_search(lives, item.Life()); }

    /// Keeps the order of the rest. False when the item was not there.
    bool EraseFirst(const Tracked& item) {
        const auto life = std::ranges::lower_bound(lives, item.Life());
        if (life == lives.end() || *life != item.Life()) return false;
        lives.erase(life);
        *std::ranges::find(items, item.Life(), &Handle<T>::Life) = {};
        hasGaps = true;
        return true;
    }

    void Clear() {
        items.clear();
        lives.clear();
        hasGaps = false;
    }

private:
    /// What an erased item leaves; an item whose object is gone still has its own life.
    static bool IsGap(const Handle<T>& item) { return item.Life() == Lifetime{}; }

    mutable std::vector<Handle<T>> items;
    mutable bool hasGaps = false;
    std::vector<Lifetime> lives;
};

/// The first of the nearest among those that `accept` takes, or null.
template <class T, class Accept = bool (*)(const T&)>
T* FindNearest(
    const std::vector<Handle<T>>& list, Vec3 position, Accept accept = [](const T&) { return true; }) {
    T* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Handle<T>& item : list) {
        if (!item || !accept(*item)) continue;
        if (const float squared = SquaredDistance(item->Position(), position); squared < least) {
            least = squared;
            nearest = item.Get();
        }
    }
    return nearest;
}

}  // namespace Orvane::Valdrost
