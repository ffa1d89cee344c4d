/*
 * Feeds touches through the host and checks what the input service reports once frames have run.
 */
#include "platform/input/Input.h"

#include "support/SceneTest.h"

namespace {

using InputTest = SceneTest;

TEST_F(InputTest, APressAndReleaseInsideOneFrameAreBothHeard) {
    std::string heard;
    Service<Input>().fingerDown.Add([&](const Finger&) { heard += "down "; });
    Service<Input>().fingerUp.Add([&](const Finger&) { heard += "up"; });
    host.Press({10, 20});
    host.Release({11, 21});
    // No finger is down any more, so this release is not heard and does not move the pointer.
    host.Release({99, 99});
    host.RunFrames();
    EXPECT_EQ(heard, "down up");
    EXPECT_EQ(Service<Input>().PointerPosition(), Vec2(11, 21));
}

TEST_F(InputTest, TheGesturesOfAPinchMultiplyUpToItsWholeScale) {
    float scale = 1;
    Vec2 moved{0};
    Service<Input>().gesture.Add([&](std::span<const Finger> fingers) {
        // Each call reports only the change since the last one, so the factors multiply to 250 /
        // 100 = 2.5, while the moves add up to nothing because the centre stays put.
        scale *= PinchScale(fingers);
        moved += ScreenDelta(fingers);
    });
    host.Pinch({270, 480}, 100, 250);
    EXPECT_NEAR(scale, 2.5f, 1e-4f);
    EXPECT_LT(glm::length(moved), 1e-3f);
}

}  // namespace
