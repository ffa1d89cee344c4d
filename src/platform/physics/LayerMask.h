/*
 * A set of layer numbers in one 32-bit word, where bit n stands for layer n.
 */
#pragma once

#include <bit>
#include <cstdint>

inline constexpr int kLayerCount = 32;
/// Colliders on this layer are left out of `kDefaultCastLayers`.
inline constexpr int kIgnoreCastsLayer = 2;

/// A set of physics layers: `LayerMask::Of(Layers::kTower, Layers::kTroop)`.
struct LayerMask {
    std::uint32_t bits = 0;

    template <class... Layer>
    static constexpr LayerMask Of(Layer... layers) {
        // Each layer must lie in 0 to 31, since a longer shift is undefined. Of(0, 2) gives 0b101,
        // and Of() the empty set.
        return {(0u | ... | (1u << layers))};
    }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    template <class Visit>
    void ForEach(Visit visit) const {
        // Each turn clears the lowest set bit, so layers come in ascending order: 0b1010 visits 1,
        // then 3.
        for (std::uint32_t left = bits; left != 0; left &= left - 1) visit(std::countr_zero(left));
    }
};

inline constexpr LayerMask kDefaultCastLayers = ~LayerMask::Of(kIgnoreCastsLayer);
