/*
 * Each draw advances one shared state through `NextBits`, so adding or reordering draws changes
 * the later ones.
 */
#include "platform/core/Random.h"

#include <cmath>

std::uint64_t Random::NextBits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// The largest 24-bit value divides to exactly 1.
float Random::Value() { return float(NextBits() >> 40) / float((1 << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Below(int count) { return int(NextDouble() * count); }

double Random::NextDouble() { return double(NextBits() >> 11) * 0x1p-53; }

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    return std::sqrt(Value()) * Vec2{std::cos(angle), std::sin(angle)};
}
