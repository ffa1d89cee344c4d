#pragma once

#include "platform/render/UiBatch.h"

/// Rows of the screen that show nothing but the interface. Their pixels last from frame to frame, and a bar full of
/// cards seldom changes, so it is enough to draw the part that differs from the frame before.
class UiStrip {
public:
    /// Takes the frame's quads, and returns the whole pixels of `inArea` that must be drawn again: all of them
    /// when the area is not the last call's.
    ui::Box Update(const ui::Box& inArea, std::span<const UiBatch::Item> frame);
    /// The quads of the last call's frame that reach its area, in their order.
    std::span<const UiBatch::Item> Items() const { return items; }

private:
    ui::Box area;
    std::vector<UiBatch::Item> items, previous;
};
