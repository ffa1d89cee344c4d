/*
 * Draws small interfaces off screen and judges them by the red of single pixels, by the count of
 * draw calls or by comparing whole bitmaps. The fixture puts a black backdrop on its canvas, and a
 * test adds its elements over that and captures the view. The tests of kept rows set the camera's
 * `coveredRows`, draw once to have a frame to keep, change something and require the patched
 * picture to equal one drawn in full. Two more deal with reading icons, at the renderer's making
 * and one by one.
 */
#include "platform/core/Device.h"
#include "platform/host/DataFiles.h"
#include "platform/host/OffscreenView.h"
#include "platform/render/UiIcons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/visual/Camera.h"
#include "support/SceneTest.h"
#include "support/ScratchContent.h"

namespace {

using namespace ui;

class InterfaceDrawing : public SceneTest {
protected:
    InterfaceDrawing() { canvas.AddChild<Panel>("Backdrop", Fill(), PanelStyle{kBlack}); }

    /// The red of the pixel that is `offset` from the middle of the screen.
    static int RedAt(const Bitmap& frame, Vec2i offset) {
        // Offsets count upwards while the bitmap's rows run downwards, hence the minus. With four
        // bytes to a pixel, the index lands on its first, the red.
        const Vec2i pixel = frame.size / 2 + Vec2i{offset.x, -offset.y};
        return frame.pixels[std::size_t(pixel.y * frame.size.x + pixel.x) * 4];
    }

    // `models` is built from `folder` and `view` from `models`, so the order of these members
    // matters.
    ContentFolder folder{DataFiles::ContentDirectory()};
    ModelLibrary models{folder};
    OffscreenView view{models};
    Canvas& canvas = Canvas::Create(root, "Canvas");
};

TEST_F(InterfaceDrawing, ShapesLettersAndIconsLandWhereTheyAreLaidOut) {
    canvas.AddChild<Panel>("Disc", Centred({100, 100}, {0, 300}), PanelStyle{kWhite, 50}).SetOpacity(0.5f);
    canvas.AddChild<Panel>("Fade", Centred({100, 100}, {150, 0}), PanelStyle{{kWhite, kBlack}});
    canvas.AddChild<Label>("Letter", Centred({200, 200}, {0, 100}), TextStyle{.size = 100}, "T");
    canvas.AddChild<Label>("Other", Centred({200, 200}, {-150, 100}), TextStyle{.size = 100}, "L");
    Rect& window = canvas.AddChild("Window", Centred({20, 20}, {0, -200}));
    window.clipsChildren = true;
    // The icon is 100 wide and its window 20, so the probe 20 to the right of the middle must find
    // the icon cut off.
    window.AddChild<Image>("Icon", Centred({100, 100}), Sprite{"plus"});

    const Bitmap frame = view.Capture();
    // Half-opaque white over black gives 128, and 45 right and 45 up from the disc's centre is
    // about 64 away, outside its radius of 50 though inside its square. In the letters the probes
    // hit a stroke and the gap beside it. The fade is 100 high, so 40 above its middle is about
    // nine tenths white and 40 below it about one tenth.
    const struct {
        Vec2i offset;
        int red;
    } probes[] = {{{0, 300}, 128},  {{45, 345}, 0},     {{0, 80}, 255},  {{16, 80}, 0},
                  {{16, 126}, 255}, {{0, -200}, 255},   {{20, -200}, 0}, {{150, 40}, 227},
                  {{150, -40}, 25}, {{-165, 110}, 255}, {{-150, 125}, 0}};
    for (const auto& [offset, red] : probes) EXPECT_NEAR(RedAt(frame, offset), red, 2) << offset.x << ", " << offset.y;
}

TEST_F(InterfaceDrawing, AScreenThatOverflowsTheAtlasSettlesIntoOneDrawCall) {
    Service<Device>().screenSize = {1080, 1920};
    for (const float size : {560, 570, 580}) canvas.AddChild<Image>("Icon", Centred(Vec2{size}), Sprite{"plus"});

    // While the atlas settles, each frame must already look right; the number of draw calls is
    // held to one after these three.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(RedAt(view.Capture(), {0, 0}), 255);
    EXPECT_EQ(view.Draw().drawCalls, 1);
}

TEST_F(InterfaceDrawing, ClipsThatRoundToTheSamePixelsShareADrawCall) {
    for (const float offset : {0.1f, 0.2f, 0.3f}) {
        Rect& window = canvas.AddChild("Window", Centred({20, 20}, {0, offset}));
        window.clipsChildren = true;
        // Reaches five beyond the window on each side, so that the clip really cuts it.
        window.AddChild<Panel>("Inside", Fill(-5), PanelStyle{kWhite});
    }
    view.Draw();
    // One for the backdrop, and one for the windows.
    EXPECT_EQ(view.Draw().drawCalls, 2);
}

TEST_F(InterfaceDrawing, RowsThatAreKeptBetweenFramesFollowEveryChange) {
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    auto& card = canvas.AddChild<Panel>("Card", Centred({60, 60}, {0, -400}), PanelStyle{kWhite, 10});
    auto& badge =
        canvas.AddChild<Panel>("Badge", Centred({40, 40}, {20, -380}), PanelStyle{Color::Hex(0xff0000, 0.5f)});
    // The changes add up, as each one is made on the scene that the one before left. The first
    // does nothing and covers a frame with nothing to patch.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            card.Object().SetLocalPosition({100.5f, 90, 0});
        },
        [&] { badge.SetOpacity(0.5f); },
        [&] {
            card.Object().SetLocalPosition({0, 820, 0});
        },
        [&] { badge.SetVisible(false); },
        [] {
            Service<Device>().screenSize = {540, 1000};
        },
    };
    for (const auto& change : changes) {
        camera.coveredRows = {180, 90};
        view.Draw();
        change();
        const Bitmap patched = view.Capture();
        // Without covered rows, the same scene gives the picture to compare with.
        camera.coveredRows = Vec2i{0};
        // The distance from the array's start prints the index of the change that failed.
        EXPECT_TRUE(patched.pixels == view.Capture().pixels) << &change - changes;
    }
}

TEST_F(InterfaceDrawing, KeptRowsThatNothingOpaqueCoversAreBlackenedBeforeTheyAreDrawnAgain) {
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    // Without the backdrop, a see-through badge is blended with whatever the kept rows still hold.
    canvas.Object().FindChild("Backdrop")->SetActive(false);
    auto& badge =
        canvas.AddChild<Panel>("Badge", Centred({40, 40}, {20, -380}), PanelStyle{Color::Hex(0xff0000, 0.5f)});
    // The opacity falls from round to round, so the stronger red of the frame before would show
    // through the weaker one if the rows were not blackened.
    for (const float opacity : {1.0f, 0.5f, 0.25f}) {
        camera.coveredRows = {180, 90};
        view.Draw();
        badge.SetOpacity(opacity);
        const Bitmap patched = view.Capture();
        // Rows that were not the kept ones in the frame before are drawn whole, on black.
        camera.coveredRows = {181, 90};
        view.Draw();
        camera.coveredRows = {180, 90};
        EXPECT_TRUE(patched.pixels == view.Capture().pixels) << opacity;
    }
}

TEST_F(InterfaceDrawing, IconsAreReadOnceWhenTheRendererIsMade) {
    const ScratchContent scratch;
    FrameRenderer renderer{scratch.Write("icons/plus.svg", folder.ReadText("icons/plus.svg")), DataFiles::FontFile(),
                           models};
    // The renderer has its icons by now, so a file spoilt afterwards must not change what it
    // draws.
    scratch.Write("icons/plus.svg", "not a picture");
    canvas.AddChild<Image>("Icon", Centred({100, 100}), Sprite{"plus"});
    canvas.AddChild<Image>("Missing", Centred({100, 100}, {0, 200}), Sprite{"nowhere"});

    for (int frame = 0; frame < 2; ++frame) {
        renderer.Draw();
        EXPECT_EQ(RedAt(renderer.Target().Read(), {0, 0}), 255);
    }
    // Two frames ask for the missing icon, but it is reported once.
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("nowhere")).Times(1));
}

TEST(Icons, EveryOneDrawsSomething) {
    const ContentFolder folder{DataFiles::ContentDirectory()};
    const std::vector<std::string> icons = folder.List("icons", ".svg");
    // An empty list would let the loop below pass without testing anything.
    ASSERT_THAT(icons, testing::Not(testing::IsEmpty()));
    for (const std::string& icon : icons) {
        const Bitmap bitmap = RasteriseIcon(folder.ReadText(icon), {48, 48}, icon);
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](int channel) { return channel > 128; })) << icon;
    }
}

}  // namespace
