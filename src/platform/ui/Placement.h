#pragma once

#include "platform/core/Math.h"

// The interface is measured in canvas units: 540 across the screen and at least 960 down it, with y up.

namespace ui {

// Points of a rectangle, as shares of its size.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// An upright rectangle.
struct Box {
    Vec2 centre{0};
    Vec2 size{0};

    static Box Between(Vec2 min, Vec2 max) { return {(min + max) / 2.0f, glm::max(max - min, Vec2{0})}; }

    Vec2 Min() const { return centre - size / 2.0f; }
    Vec2 Max() const { return centre + size / 2.0f; }
    Box Inset(float margin) const { return {centre, glm::max(size - 2 * margin, Vec2{0})}; }
    Box Moved(Vec2 by) const { return {centre + by, size}; }
    Box Overlap(const Box& other) const { return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max())); }
    bool Contains(Vec2 point) const { return glm::clamp(point, Min(), Max()) == point; }
    bool operator==(const Box&) const = default;
};

/// Where an element sits in its parent. The functions below make the usual ones.
struct Placement {
    /// The part of the parent that the element covers before `size` is added: a point, a line or an area.
    Vec2 anchorMin = kCentre, anchorMax = kCentre;
    /// The point of the element that is held to the anchors.
    Vec2 pivot = kCentre;
    Vec2 offset{0};
    Vec2 size{0};

    /// Measured from the parent's centre.
    Box In(Vec2 parentSize) const {
        const Vec2 whole = (anchorMax - anchorMin) * parentSize + size;
        const Vec2 held = (glm::mix(anchorMin, anchorMax, pivot) - kCentre) * parentSize + offset;
        return {held + (kCentre - pivot) * whole, whole};
    }
};

/// Inside the parent against `anchor`: `At(kTopRight, {-8, -8}, size)` is 8 from both edges.
constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

/// With its centre `offset` from `anchor`.
constexpr Placement Around(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, kCentre, offset, size}; }

/// In the middle of the parent; also all that a child of a `Layout` needs.
constexpr Placement Centred(Vec2 size, Vec2 offset = Vec2{0}) { return Around(kCentre, offset, size); }

/// The whole parent, less a margin on each side.
constexpr Placement Fill(float left, float top, float right, float bottom) {
    return {kBottomLeft, kTopRight, kBottomLeft, {left, bottom}, {-left - right, -top - bottom}};
}
constexpr Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

/// The part of the parent between two of its points, less a margin.
constexpr Placement Share(Vec2 from, Vec2 to, float margin = 0) {
    return {from, to, kCentre, Vec2{0}, Vec2{-2 * margin}};
}

/// Across the parent, `gap` below its top.
constexpr Placement TopBand(float height, float gap = 0, float sideMargin = 0) {
    return {kTopLeft, kTopRight, kTop, {0, -gap}, {-2 * sideMargin, height}};
}

/// Across the parent, `gap` above its bottom.
constexpr Placement BottomBand(float height, float gap = 0, float sideMargin = 0) {
    return {kBottomLeft, kBottomRight, kBottom, {0, gap}, {-2 * sideMargin, height}};
}

}  // namespace ui
