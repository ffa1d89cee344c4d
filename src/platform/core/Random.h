#pragma once

#include "platform/core/Math.h"

#include <cstdint>

/// A small generator that gives the same numbers for a seed on every machine.
/// The game draws from `Service<Random>()`, which the host seeds. Anything that is only for show (particles,
/// shakes) keeps a generator of its own, so that changing a look never changes a match.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to `count` - 1.
    int Below(int count);
    /// From 0 up to, but not including, 1.
    double NextDouble();
    Vec2 InsideUnitCircle();
    std::uint64_t NextBits();

    template <class List>
    void Shuffle(List& list) {
        for (int count = int(list.size()); count > 1; --count) {
            std::swap(list[Below(count)], list[count - 1]);
        }
    }

private:
    std::uint64_t state;
};
