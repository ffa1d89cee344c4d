#pragma once

#include "platform/ui/Rect.h"

#include <limits>
#include <vector>

namespace ui {

struct LayoutSettings {
    /// How many children go side by side before the next line begins.
    int columns = std::numeric_limits<int>::max();
    Vec2 spacing{0};
    /// Where the lines sit in the element, and each child in the height of its line.
    Vec2 align = kCentre;
    /// Shares out the spare width of each line, or takes away what is too much.
    bool fillsWidth = false;
    /// Stretches or squeezes the lines to the height of the element.
    bool fillsHeight = false;
};

constexpr LayoutSettings Row(float spacing, Vec2 align = kCentre) { return {.spacing = {spacing, 0}, .align = align}; }
constexpr LayoutSettings Column(float spacing, Vec2 align = kCentre) { return {1, {0, spacing}, align}; }
constexpr LayoutSettings Grid(int columns, Vec2 spacing, Vec2 align = kCentre) { return {columns, spacing, align}; }

/// Sets its visible children out like the words on a page, each at its own size (`Rect::SetSize`).
/// It rebuilds by itself, and only when a child has come, gone or changed size.
class Layout final : public Rect {
public:
    Layout(Placement where, const LayoutSettings& inSettings) : Rect(where), settings(inSettings) {}

    void SetColumns(int columns);
    /// The room that the children need.
    Vec2 ContentSize() const;

private:
    struct Slot {
        const Rect* child;
        Box box;
    };

    Box BoxOf(const Rect& child, Vec2 size) const override;
    void OnChildrenChanged() override { builtFor.reset(); }
    void Rebuild(Vec2 size) const;
    /// Sets one line with its top at y = `top`, and returns the room that it needs.
    Vec2 SetLine(std::span<Slot> line, float width, float top) const;

    LayoutSettings settings;
    mutable std::vector<Slot> slots;
    mutable Vec2 contentSize{0};
    mutable std::optional<Vec2> builtFor;
};

}  // namespace ui
