/*
 * Checks, by reading single pixels back, that copying a frame to the window leaves no trace of
 * what the window's buffer held before. A test fills that buffer with white, clears a RenderTarget
 * to red, copies it to a corner and then expects red where the frame lies and the margin colour
 * beside it. White is neither of the two, so a pixel that the copy missed fails both expectations.
 */
#include "platform/host/GlWindow.h"
#include "platform/render/RenderTarget.h"
#include "support/SceneTest.h"

#include <GLES3/gl3.h>

namespace {

/// What the window's margins are filled with.
constexpr glm::ivec3 kMargin{13, 15, 28};
constexpr glm::ivec3 kFrame{255, 0, 0}, kOlder{255, 255, 255};

class CopyToWindow : public SceneTest {
protected:
    /// What the window's buffer holds at `at`, counted from its bottom left.
    static glm::ivec3 WindowPixel(Vec2i at) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return {pixel[0], pixel[1], pixel[2]};
    }

    /// A buffer that still holds an older frame, as one may after a swap.
    static void FillWindowWithAnOlderFrame() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    static void FillWithRed(const RenderTarget& frame) {
        frame.BindPlain();
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Declared before `window`, whose initialiser asks it for its size.
    GlWindow context;
    Vec2i window = context.PixelSize();
};

TEST_F(CopyToWindow, EveryPixelOfTheWindowIsTheFramesOrTheMargins) {
    // The case in the middle takes four pixels off each dimension, so a window of eight still
    // leaves a frame of four by four.
    ASSERT_GE(std::min(window.x, window.y), 8);
    const struct {
        const char* name;
        Vec2i size, corner;
        /// A pixel that the frame covers, and one that it leaves, if any.
        Vec2i inside, outside;
    } cases[] = {
        {"as large as the window", window, {0, 0}, window - 1, {-1, -1}},
        {"a column short, as in a window one pixel wider or one that has grown before its event came",
         window - Vec2i{1, 0},
         {0, 0},
         {0, 0},
         {window.x - 1, window.y / 2}},
        {"a row short", window - Vec2i{0, 1}, {0, 0}, {0, 0}, {window.x / 2, window.y - 1}},
        {"in the middle", window - 4, {2, 2}, window / 2, {1, 1}},
    };
    for (const auto& [name, size, corner, inside, outside] : cases) {
        SCOPED_TRACE(name);
        FillWindowWithAnOlderFrame();
        const RenderTarget frame{size};
        FillWithRed(frame);
        frame.CopyToWindow(corner);
        EXPECT_EQ(WindowPixel(inside), kFrame);
        // A frame that fills the window leaves no margin to probe, which its -1 stands for.
        if (outside.x >= 0) {
            EXPECT_EQ(WindowPixel(outside), kMargin);
        }
    }
}

TEST_F(CopyToWindow, ClippingLeftOnByEarlierDrawingDoesNotConfineIt) {
    FillWindowWithAnOlderFrame();
    const RenderTarget frame{window - Vec2i{1, 0}};
    FillWithRed(frame);
    glEnable(GL_SCISSOR_TEST);
    // Confined to this one pixel, the copy would leave both pixels probed below white.
    glScissor(0, 0, 1, 1);
    frame.CopyToWindow({0, 0});
    glDisable(GL_SCISSOR_TEST);
    // The frame lacks the last column, so x = window.x - 2 is its own last one and x = window.x -
    // 1 is margin.
    EXPECT_EQ(WindowPixel(window - 2), kFrame);
    EXPECT_EQ(WindowPixel(window - 1), kMargin);
}

}  // namespace
