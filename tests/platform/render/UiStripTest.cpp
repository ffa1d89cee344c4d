/*
 * Feeds successive lists of items to a UiStrip and checks which part of the strip it asks to have
 * drawn again. The first Update returns the whole strip, since there is no frame to compare with;
 * a later one for the same area returns a box around what differs. `Redrawn` maps empty boxes to
 * one value first, so that their position does not decide a comparison.
 */
#include "platform/render/UiStrip.h"

#include <gtest/gtest.h>

namespace {

using ui::Box;

/// A quad over the pixels from `min` to `max`, of one colour.
UiBatch::Item Quad(Vec2 min, Vec2 max, float red = 1, Box clip = Box::Between({0, 0}, {1000, 1000})) {
    UiBatch::Quad quad{};
    // The lower two corners come first, then the upper two, left before right in both pairs.
    const Vec2 corners[] = {min, {max.x, min.y}, {min.x, max.y}, max};
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {.position = corners[i], .color = {red, 0, 0, 1}};
    return {quad, clip};
}

/// What must be drawn again, with every empty box the same.
Box Redrawn(const Box& box) { return box.size.x > 0 && box.size.y > 0 ? box : Box{}; }

TEST(KeptRows, OnlyWhatDiffersFromTheFrameBeforeIsDrawnAgain) {
    const Box strip = Box::Between({0, 0}, {100, 50});
    // The fourth lies from y = 60 to 70, above a strip that ends at 50, so a change to it must not
    // cause any drawing.
    const std::vector<UiBatch::Item> before{Quad({0, 0}, {10, 10}), Quad({20, 0}, {30, 10}), Quad({40, 0}, {50, 10}),
                                            Quad({0, 60}, {10, 70})};
    // A moved quad needs its old and its new place redrawn: from x = 40..50 to 60..70 gives
    // 40..70. A removed or inserted item shifts the ones behind it, yet these still count as the
    // same. A narrower clip redraws the old extent, up to 30 and not 25. Negative zero equals zero
    // as a number but counts as a difference here, which costs a redraw and no wrong pixel.
    const struct {
        const char* change;
        std::vector<UiBatch::Item> now;
        Box redrawn;
    } cases[] = {
        {"nothing", before, {}},
        {"one colour",
         {before[0], Quad({20, 0}, {30, 10}, 0.5f), before[2], before[3]},
         Box::Between({20, 0}, {30, 10})},
        {"its top", {before[0], Quad({20, 0}, {30, 12}), before[2], before[3]}, Box::Between({20, 0}, {30, 12})},
        {"its clip",
         {before[0], Quad({20, 0}, {30, 10}, 1, Box::Between({0, 0}, {25, 50})), before[2], before[3]},
         Box::Between({20, 0}, {30, 10})},
        {"a place", {before[0], before[1], Quad({60, 0}, {70, 10}), before[3]}, Box::Between({40, 0}, {70, 10})},
        {"the first gone", {before[1], before[2], before[3]}, Box::Between({0, 0}, {10, 10})},
        {"one more at the end",
         {before[0], before[1], before[2], Quad({80, 0}, {90, 5}), before[3]},
         Box::Between({80, 0}, {90, 5})},
        {"only above the strip", {before[0], before[1], before[2], Quad({0, 60}, {10, 70}, 0)}, {}},
        {"a zero of the other sign",
         {Quad({-0.0f, 0}, {10, 10}), before[1], before[2], before[3]},
         Box::Between({0, 0}, {10, 10})},
    };
    for (const auto& [change, now, redrawn] : cases) {
        UiStrip kept;
        EXPECT_EQ(kept.Update(strip, before), strip) << change;
        EXPECT_EQ(Redrawn(kept.Update(strip, now)), redrawn) << change;
    }
}

TEST(KeptRows, ANewAreaIsDrawnWhole) {
    UiStrip kept;
    const std::vector<UiBatch::Item> frame{Quad({0, 0}, {10, 10})};
    const Box strip = Box::Between({0, 0}, {100, 50}), taller = Box::Between({0, 0}, {100, 60});
    kept.Update(strip, frame);
    EXPECT_EQ(kept.Update(taller, frame), taller);
    // The taller area is the known one by now, so the same items leave nothing to draw.
    EXPECT_EQ(Redrawn(kept.Update(taller, frame)), Box{});
}

}  // namespace
