/*
 * Draws a white disc offscreen and checks that the picture comes out with or without a display,
 * and that a window shows the same pixels. The view looks for its display when it is built, so the
 * environment has to be changed before that.
 */
#include "platform/host/DataFiles.h"
#include "platform/host/OffscreenView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "support/SceneTest.h"

#include <cstdlib>

namespace {

/// Hides the display from SDL while it lives.
class NoDisplay {
public:
    NoDisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            // The value is copied before the variable is removed, since the pointer may not
            // outlive it. A variable that was not set is not saved and so stays unset afterwards.
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved;
};

class ShownFrames : public SceneTest {
protected:
    ShownFrames() {
        // A panel of 200 by 200 with corners of radius 100 is a disc, and it covers the middle of
        // the picture.
        ui::Canvas::Create(root, "Canvas")
            .AddChild<ui::Panel>("Disc", ui::Centred({200, 200}), ui::PanelStyle{kWhite, 100});
    }

    ModelLibrary models{ContentFolder{DataFiles::ContentDirectory()}};
};

TEST_F(ShownFrames, WithoutADisplayTheFramesAreStillDrawn) {
    const NoDisplay noDisplay;
    OffscreenView view{models, ShownIn::Window};
    EXPECT_FALSE(view.Presents());
    const Bitmap frame = view.Capture();
    // A pixel takes four bytes, so this is the first byte of the middle one, which lies in the
    // white disc.
    EXPECT_EQ(frame.pixels[std::size_t(frame.size.y / 2 * frame.size.x + frame.size.x / 2) * 4], 255);
    EXPECT_THAT(log.infos, testing::Contains(testing::HasSubstr("shown nowhere")));
}

TEST_F(ShownFrames, AWindowShowsTheSamePicture) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "there is no display";
    Bitmap hidden;
    {
        OffscreenView view{models};
        hidden = view.Capture();
    }
    OffscreenView view{models, ShownIn::Window};
    ASSERT_TRUE(view.Presents());
    EXPECT_EQ(view.Capture().pixels, hidden.pixels);
}

}  // namespace
