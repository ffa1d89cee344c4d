/*
 * Fits the picture into windows of several shapes and checks its corner, its size and how a touch
 * maps onto it.
 */
#include "platform/host/WindowTouches.h"

#include <gtest/gtest.h>

TEST(WindowLayout, KeepsThePicturePortraitAndInTheMiddle) {
    // The width is at most 0.675 of the height: a height of 960 gives 648, and the rest of 1740
    // leaves 546 on each side. The height is at most 21/9 of the width: 360 gives 840, with 80
    // above and below.
    const struct {
        Vec2i window, corner, screen;
    } cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},    {{1080, 2400}, {0, 0}, {1080, 2400}},
        {{1740, 960}, {546, 0}, {648, 960}},  // bars at the sides
        {{1280, 800}, {370, 0}, {540, 800}}, {{600, 960}, {0, 0}, {600, 960}},
        {{360, 1000}, {0, 80}, {360, 840}},  // taller than 9:21
    };
    for (const auto& [window, corner, screen] : cases) {
        const WindowLayout layout = WindowLayout::Fit(window, window);
        EXPECT_EQ(layout.corner, corner);
        EXPECT_EQ(layout.screenSize, screen);
        // Screen heights count up from the picture's lower edge, so the top of the window lies one
        // bar above the picture: 1000 - 80 = 920.
        EXPECT_EQ(layout.ToScreen({0.5f, 0}), Vec2(screen.x / 2, window.y - corner.y));
    }
}
