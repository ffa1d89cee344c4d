#include "platform/core/Device.h"
#include "platform/ui/Canvas.h"
#include "support/MatchTest.h"

namespace {

class CameraTest : public MatchTest {
protected:
    void PlayField(Vec2i size) {
        std::vector<std::string> rows(size.y, std::string(size.x, '.'));
        rows.front()[0] = '1';
        rows.back()[0] = 'K';
        Play(rows);
        extents = content.levels.LevelAt(0).LevelPrefab.map.Extents();
    }
    static Vec3 Eye() { return Camera::Main()->Position(); }

    Vec3 extents{0};
};

TEST_F(CameraTest, TheWholeFieldFillsTheSpaceBetweenTheBarsOnAnyScreen) {
    const auto& config = content.battlefield.camera;
    for (const Vec2i field : {Vec2i{7, 11}, Vec2i{11, 15}, Vec2i{5, 15}}) {
        PlayField(field);
        for (const Vec2i screen : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{540, 1260}}) {
            Service<Device>().screenSize = screen;
            host->RunFrames(2);
            const float unit = ui::Canvas::PixelsPerUnit();
            const Vec2 nearLeft = OnScreen(-extents) / unit;
            const float below = nearLeft.y - config.bottomBar;
            const float above = (float(screen.y) - OnScreen(extents + kUp * config.headroom).y) / unit - config.topBar;
            EXPECT_GT(std::min({nearLeft.x, below, above}), -1);
            EXPECT_LT(std::min(nearLeft.x, below), 25);
            EXPECT_NEAR(below, above, 30);
        }
    }
}

TEST_F(CameraTest, FromNineBySixteenToNineByTwentyOneTheFieldLeavesNoBandAboveOrBelowItAndTheBarsMeetIt) {
    const auto& config = content.battlefield.camera;
    const auto box = [](const char* name) { return Service<ui::Screen>().Find(name)->ScreenBox(); };
    // Every arena's shape.
    for (const Vec2i field : {Vec2i{7, 11}, Vec2i{9, 11}, Vec2i{9, 13}, Vec2i{11, 13}, Vec2i{9, 15}, Vec2i{11, 15}}) {
        PlayField(field);
        for (const Vec2i screen : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{540, 1260}, Vec2i{720, 1520}}) {
            Service<Device>().screenSize = screen;
            host->RunFrames(2);
            const float unit = ui::Canvas::PixelsPerUnit();
            const ui::Box view = box("View");
            // The near edge is framed with a margin of ground in front of it.
            const float below = (OnScreen(-extents - kForward * config.margin).y - view.Min().y) / unit;
            const float above = (view.Max().y - OnScreen(extents + kUp * config.headroom).y) / unit;
            const std::string where = fmt::format("{}x{} field on {}x{}", field.x, field.y, screen.x, screen.y);
            EXPECT_GT(std::min(below, above), -1) << where;
            // The framing lets a steeper view go for the last 32 units.
            EXPECT_LT(std::max(below, above), 33) << where;
            EXPECT_NEAR(box("BottomBar").Max().y, view.Min().y, 1) << where;
            EXPECT_NEAR(box("TopBar").Min().y, view.Max().y, 1) << where;
        }
    }
}

TEST_F(CameraTest, OnATallScreenAWideFieldIsSeenMoreSteeplySoThatItFillsMoreOfTheHeight) {
    const auto& config = content.battlefield.camera;
    const auto pitchOn = [&](Vec2i screen) {
        Service<Device>().screenSize = screen;
        host->RunFrames(2);
        const Vec3 down = NormalizedOrZero(Camera::Main()->Object().Forward());
        return glm::degrees(std::asin(-down.y));
    };
    PlayField({5, 15});
    EXPECT_NEAR(pitchOn({1080, 2400}), config.pitch, 0.5f);
    PlayField({11, 15});
    EXPECT_NEAR(pitchOn({540, 960}), config.pitch, 0.5f);
    const float tall = pitchOn({1080, 2400}), taller = pitchOn({540, 1260});
    EXPECT_GT(tall, config.pitch + 5);
    EXPECT_GE(taller, tall);
    EXPECT_LE(taller, config.steepestPitch + 0.5f);
}

TEST_F(CameraTest, APinchZoomsWithoutAJumpAndStopsAtBothEnds) {
    PlayField({7, 11});
    const Vec3 start = Eye();
    host->Pinch({270, 500}, 200, 202);
    EXPECT_LT(Eye().y, start.y);
    EXPECT_GT(Eye().y, start.y * 0.98f);

    host->Pinch({270, 500}, 50, 500);
    const float lowest = start.y * content.battlefield.camera.lookDownCurve.Evaluate(0);
    host->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Eye().y, lowest);
    host->Pinch({270, 500}, 500, 50);
    EXPECT_NEAR(glm::distance(Eye(), start), 0, 0.01f);
}

TEST_F(CameraTest, AFingerPansToEveryCornerAndNoFartherButNotWhileItHoldsATower) {
    PlayField({11, 15});
    host->Pinch({270, 500}, 50, 500);
    const Vec3 middle = Eye();
    EXPECT_TRUE(Place(TowerType::Archer, {5, 7}));
    EXPECT_EQ(Eye(), middle);

    for (const float side : {-1.0f, 1.0f}) {
        for (int stroke = 0; stroke < 12; ++stroke) host->Drag({200, 500}, Vec2{200, 500} - side * 150);
        const Vec2 corner = OnScreen(extents * side);
        EXPECT_TRUE(corner.x > 0 && corner.x < 540 && corner.y > 200 && corner.y < 850) << corner.x << " " << corner.y;
    }
}

}  // namespace
