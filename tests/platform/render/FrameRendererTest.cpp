/*
 * Draws small scenes off screen and judges them by the colours of single pixels. A point in the
 * world is projected by the scene's camera to a share of the picture, and PixelAt reads the colour
 * there. Shadow tests go through ExpectShade, which runs a frame, captures it and compares each
 * point with one that is known to be lit. Most scenes stand on the same ground, with boxes 4 high
 * and a sun at 45 degrees, so shadows fall where simple sums put them.
 */
#include "platform/core/Device.h"
#include "platform/host/OffscreenView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/visual/Camera.h"
#include "platform/visual/FollowCamera.h"
#include "platform/visual/ModelRenderer.h"
#include "platform/visual/StaticBatch.h"
#include "platform/visual/Sun.h"
#include "support/SceneTest.h"
#include "support/ScratchContent.h"

namespace {

// The ground's top is at height 0 and reaches 15 from the middle each way. The crane's arm lies
// exactly over its body until a test moves it, so green shows where the arm is and red where it
// has left.
constexpr std::string_view kModels = R"({
    "ground": {"box": [30, 1, 30], "at": [0, -1, 0]},
    "block": {"box": 4, "color": "red"},
    "crane": {"shapes": [{"box": 4, "color": "#ff0000"},
                         {"part": "arm", "shapes": [{"box": 4, "color": "#00ff00"}]}]}})";

glm::ivec4 PixelAt(const Bitmap& bitmap, Vec2 share) {
    // Shares count up from the bottom and the bitmap's rows down from the top, so a share of 1
    // reads row 0. The share must stay below 1 across and above 0 upwards, or the pixel is not the
    // one meant.
    const Vec2i at{Vec2{share.x, 1 - share.y} * Vec2{bitmap.size}};
    const std::uint8_t* pixel = &bitmap.pixels.at(std::size_t(at.y * bitmap.size.x + at.x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class FrameRendererTest : public SceneTest {
protected:
    // The order of these three matters: the library reads a file that the content writes, and the
    // view is built on the library.
    ScratchContent content;
    ModelLibrary models{content.Write("models/m.json", kModels)};
    OffscreenView view{models};

    /// A camera high over the ground, which takes the shadows of a sun low in the west.
    const Camera& LookDownOnShadowedGround() {
        SceneObject& eye = root.AddChild("Camera");
        const Camera& camera = eye.Add<Camera>();
        eye.Add<FollowCamera>(root, Vec3{0, 80, -60});
        // With the sun at 45 degrees a shadow is as long as its caster is high. A block at x = 5
        // covers 3 to 7 and darkens the ground from 7 to 11, so tests probe 4 beyond a block's
        // centre.
        root.Add<Sun>(Lighting{.towardSun = {-1, 1, 0}}, Bounds{.extents = Vec3{30}});
        root.Add<ModelRenderer>(models.Get("ground"), Material{.receivesShadows = true});
        return camera;
    }

    /// Runs a frame and looks at each point on the ground: whether it is in shadow, darker than a lit point.
    void ExpectShade(const Camera& camera, std::initializer_list<std::pair<Vec3, bool>> probes) {
        // The frame comes before both the capture and the projection of the points, so that they
        // agree on where the camera is.
        host.RunFrames();
        const Bitmap frame = view.Capture();
        const auto greenAt = [&](Vec3 point) { return PixelAt(frame, camera.WorldToViewportPoint(point)).g; };
        // Every scene that uses this must keep (0, 0, 10) on the ground and out of all shadows,
        // since the other points are measured against it.
        const int lit = greenAt({0, 0, 10});
        for (const auto& [point, shaded] : probes) {
            EXPECT_EQ(greenAt(point) < lit - 50, shaded) << point.x << ", " << point.z;
        }
    }
};

TEST_F(FrameRendererTest, ModelsAppearWhereTheCameraSaysAndCastShadows) {
    SceneObject& eye = root.AddChild("Camera");
    const Camera& camera = eye.Add<Camera>();
    eye.Add<FollowCamera>(root, Vec3{0, 80, -60});
    root.Add<Sun>(Lighting{.towardSun = {-1, 1, 0}, .background = Color::Hex(0x0000ff)}, Bounds{.extents = Vec3{30}});
    root.Add<ModelRenderer>(models.Get("ground"), Material{.receivesShadows = true});
    root.AddChild("Block", {5, 0, 8}).Add<ModelRenderer>(models.Get("block"));

    const Bitmap frame = view.Capture();
    const auto seenAt = [&](Vec3 point) { return PixelAt(frame, camera.WorldToViewportPoint(point)); };
    EXPECT_GT(seenAt({5, 4, 8}).r, 200);
    EXPECT_EQ(seenAt({5, 4, 8}).g, 0);
    EXPECT_LT(seenAt({9, 0, 8}).g, seenAt({-9, 0, 8}).g - 50);
    // The ground ends at z = 15, so this point shows the background.
    EXPECT_EQ(seenAt({0, 0, 25}), (glm::ivec4{0, 0, 255, 255}));

    const int drawCalls = view.Draw().drawCalls;
    // Three hundred more of a model already in the scene must join its draw call instead of adding
    // their own.
    for (int i = 0; i < 300; ++i) root.AddChild("Block").Add<ModelRenderer>(models.Get("block"));
    EXPECT_EQ(view.Draw().drawCalls, drawCalls);
}

TEST_F(FrameRendererTest, EachPartOfAModelGoesWhereItsObjectPutsIt) {
    SceneObject& eye = root.AddChild("Camera");
    const Camera& camera = eye.Add<Camera>();
    eye.Add<FollowCamera>(root, Vec3{0, 80, -60});
    root.Add<Sun>(Lighting{.towardSun = {0, 1, 0}}, Bounds{.extents = Vec3{30}});
    // The arm goes from z = 8 to z = -4, and the body must stay behind without it.
    root.AddChild("Crane", {-8, 0, 8})
        .Add<ModelRenderer>(models.Get("crane"))
        .PartObject("arm")
        .SetLocalPosition({0, 0, -12});
    root.AddChild("Block", {8, 0, 8}).Add<ModelRenderer>(models.Get("block"));

    host.RunFrames();
    const Bitmap frame = view.Capture();
    const auto seenAt = [&](Vec3 point) { return PixelAt(frame, camera.WorldToViewportPoint(point)); };
    EXPECT_GT(seenAt({-8, 4, 8}).r, 200);
    EXPECT_LT(seenAt({-8, 4, 8}).g, 50);
    EXPECT_GT(seenAt({-8, 4, -4}).g, 200);
    EXPECT_LT(seenAt({-8, 4, -4}).r, 50);
    EXPECT_GT(seenAt({8, 4, 8}).r, 200);
}

TEST_F(FrameRendererTest, EachMovingPartCastsItsShadowWhereItIs) {
    const Camera& camera = LookDownOnShadowedGround();
    root.AddChild("Block", {5, 0, 8}).Add<ModelRenderer>(models.Get("block"));
    root.AddChild("Crane", {-8, 0, 8})
        .Add<ModelRenderer>(models.Get("crane"))
        .PartObject("arm")
        .SetLocalPosition({0, 0, -12});

    // Each shadow falls east of what casts it, the arm's where the arm has gone.
    ExpectShade(camera,
                {{{9, 0, 8}, true}, {{-4, 0, 8}, true}, {{-4, 0, -4}, true}, {{-4, 0, 2}, false}, {{9, 0, -4}, false}});
}

TEST_F(FrameRendererTest, MovingShadowsStayRightWhenTheCastersComeInAnotherOrder) {
    const Camera& camera = LookDownOnShadowedGround();
    // The crane's arm stands out to the south, so that its shadow says where the crane's vertices went.
    const auto addUnit = [&](std::string_view model, Vec3 at) -> SceneObject& {
        SceneObject& unit = root.AddChild("Unit", at);
        ModelRenderer& renderer = unit.Add<ModelRenderer>(models.Get(model));
        if (model == "crane") renderer.PartObject("arm").SetLocalPosition({0, 0, -12});
        return unit;
    };
    const auto expectShade = [&](std::initializer_list<std::pair<Vec3, bool>> probes) { ExpectShade(camera, probes); };
    // Each shadow falls east of what casts it.
    const Vec3 eastOfFirst{-4, 0, 8}, eastOfSecond{13, 0, -8};

    const Vec3 eastOfArm{-4, 0, -4};
    SceneObject& first = addUnit("crane", {-8, 0, 8});
    addUnit("block", {9, 0, -8});
    expectShade({{eastOfFirst, true}, {eastOfSecond, true}, {eastOfArm, true}});
    // Asked again with nothing changed, so that a second frame of the same casters is covered too.
    expectShade({{eastOfFirst, true}, {eastOfSecond, true}, {eastOfArm, true}});

    // The same two models with the crane last: every caster's vertices now start elsewhere.
    first.SetActive(false);
    addUnit("crane", {-8, 0, 8});
    expectShade({{eastOfFirst, true}, {eastOfSecond, true}, {eastOfArm, true}});

    // A new block in the old one's place, as a unit that dies and one that spawns.
    root.Children().back()->Destroy();
    addUnit("block", {-8, 0, 8});
    // The block has no arm, so a shadow there would be left over from the crane.
    expectShade({{eastOfFirst, true}, {eastOfSecond, true}, {eastOfArm, false}});
}

TEST_F(FrameRendererTest, ShadowsFollowTheSunAndTheScenery) {
    SceneObject& eye = root.AddChild("Camera");
    const Camera& camera = eye.Add<Camera>();
    eye.Add<FollowCamera>(root, Vec3{0, 80, -60});
    const auto addSun = [&](Vec3 towardSun) -> Sun& {
        // Each sun has an object of its own, so one can be switched off while another shines.
        return root.AddChild("Sun").Add<Sun>(Lighting{.towardSun = towardSun}, Bounds{.extents = Vec3{30}});
    };
    const auto addScenery = [&](bool withWall) -> StaticBatch& {
        SceneObject& scenery = root.AddChild("Scenery");
        scenery.Add<ModelRenderer>(models.Get("ground"));
        if (withWall) scenery.AddChild("Wall", {-8, 0, -8}).Add<ModelRenderer>(models.Get("block"));
        return StaticBatch::Combine(scenery);
    };
    // The wall's shadow falls east or west of it; the unit's east of where it stands.
    const Vec3 eastOfWall{-4, 0, -8}, westOfWall{-12, 0, -8}, eastOfUnit{9, 0, 8}, eastOfMovedUnit{9, 0, -2};
    const auto expectShade = [&](std::initializer_list<std::pair<Vec3, bool>> probes) { ExpectShade(camera, probes); };

    Sun& morning = addSun({-1, 1, 0});
    StaticBatch& walled = addScenery(true);
    SceneObject& unit = root.AddChild("Unit", {5, 0, 8});
    unit.Add<ModelRenderer>(models.Get("block"));
    expectShade({{eastOfWall, true}, {westOfWall, false}, {eastOfUnit, true}, {eastOfMovedUnit, false}});

    // Only the unit moves; the wall's shadow must stay while the unit's leaves its old place.
    unit.SetLocalPosition({5, 0, -2});
    expectShade({{eastOfWall, true}, {eastOfUnit, false}, {eastOfMovedUnit, true}});

    morning.SetEnabled(false);
    addSun({1, 1, 0});
    // With the sun now in the east shadows fall west, the unit's at 5 - 4 = 1.
    expectShade({{eastOfWall, false}, {westOfWall, true}, {eastOfMovedUnit, false}, {{1, 0, -2}, true}});

    // Moves the whole batch, so the wall now covers z from -6 to -2. Its shadow leaves z = -8 and
    // reaches z = -3, which was lit before.
    walled.Object().SetLocalPosition({0, 0, 4});
    expectShade({{westOfWall, false}, {{-12, 0, -3}, true}});

    walled.SetEnabled(false);
    addScenery(false);
    // The wall's shadow goes with its batch, while the unit's stays on the new ground.
    expectShade({{eastOfWall, false}, {westOfWall, false}, {{-12, 0, -3}, false}, {{1, 0, -2}, true}});
}

TEST_F(FrameRendererTest, TheInterfaceLiesOverTheWorldEvenWhenItOverflowsTheAtlasMidFrame) {
    Service<Device>().screenSize = {1080, 1920};
    SceneObject& eye = root.AddChild("Camera");
    // The pictures lie in the rows at the top that the world leaves to the interface.
    eye.Add<Camera>().coveredRows = {0, 800};
    eye.Add<FollowCamera>(root, Vec3{0, 80, -60});
    root.Add<Sun>(Lighting{.background = Color::Hex(0x0000ff)}, Bounds{.extents = Vec3{30}});
    // The first picture is drawn before the atlas starts again, and the others after it, clear of its centre.
    ui::Canvas& canvas = ui::Canvas::Create(root, "Canvas");
    // At their nearest the later pictures begin at x = 150 - 290 = -140, which is 10 units short
    // of the first one's centre at -150.
    for (const auto& [size, at] : {std::pair{560.0f, Vec2{-150, 250}}, {570.0f, Vec2{150, -100}}, {580, {150, -150}}}) {
        canvas.AddChild<ui::Image>("Icon", ui::Centred(Vec2{size}, at), Sprite{"plus"});
    }

    // The second frame starts with the atlas as the first one left it, and must look the same.
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap picture = view.Capture();
        // Two pixels to a unit.
        EXPECT_EQ(PixelAt(picture, {0.5f - 300.0f / 1080, 0.5f + 500.0f / 1920}), (glm::ivec4{255, 255, 255, 255}));
        EXPECT_EQ(PixelAt(picture, {0.05f, 0.05f}), (glm::ivec4{0, 0, 255, 255})) << frame;
    }
}

TEST_F(FrameRendererTest, APortraitFillsItsPictureOnAClearBackground) {
    const Bitmap portrait = view.Pictures().Render({"model:block"}, {64, 64}).value();
    // Opaque at 15 and 85 percent of the width, so the block takes up at least 70 percent of it,
    // while the corner stays fully transparent.
    EXPECT_EQ(PixelAt(portrait, {0.15f, 0.5f}).a, 255);
    EXPECT_EQ(PixelAt(portrait, {0.85f, 0.5f}).a, 255);
    EXPECT_EQ(PixelAt(portrait, {0, 1}), glm::ivec4{0});
    // An unknown model gives no picture at all, not an empty one.
    EXPECT_FALSE(view.Pictures().Render({"model:nothing"}, {64, 64}));
}

}  // namespace
