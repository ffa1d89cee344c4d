#pragma once

#include "platform/core/EnumNames.h"

#include <initializer_list>
#include <vector>

/// An authored function of one number: straight lines between keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float at;
        float value;
    };

    Curve() = default;
    /// The keys are in ascending order.
    explicit Curve(std::vector<Key> inKeys) : keys(std::move(inKeys)) {}
    Curve(std::initializer_list<Key> inKeys) : keys(inKeys) {}

    /// 0 for a curve without keys.
    float Evaluate(float at) const;

private:
    std::vector<Key> keys;
};

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InQuart, InBack, OutBack, OutBounce };
constexpr auto EnumNames(Ease) {
    return NameList("Linear", "InQuad", "OutQuad", "InOutQuad", "OutCubic", "InQuart", "InBack", "OutBack",
                    "OutBounce");
}

/// Shapes a progress from 0 to 1. Every ease starts at 0 and ends at 1; the back eases overshoot in between.
float Eased(Ease ease, float t);
