/*
 * Looks up authored curves by searching their keys, and computes the fixed easing shapes from
 * formulas.
 */
#include "platform/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace {

float InBack(float t) {
    // Sets the depth of the dip: the result falls to about -0.1 near t = 0.42.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutBounce(float t) {
    // Four parabolas, each a quarter as deep as the one before.
    const auto arc = [x = t * 2.75f](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    // The lowest arc is the one in force. At t = 1, x is 2.75 and the last arc gives 0.015625 + 1
    // - 0.015625 = 1.
    return std::min({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

}  // namespace

float Curve::Evaluate(float at) const {
    if (keys.empty()) return 0;
    // The first key strictly after `at`, so the division below is never by zero, even when two
    // keys share a place.
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return std::lerp(previous.value, next->value, (at - previous.at) / (next->at - previous.at));
}

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InBack: return InBack(t);
        // An "out" shape is the "in" shape turned about the middle: 1 - f(1 - t).
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}
