/*
 * Plays matches on fields of many sizes and measures where the camera puts them: how a field fits
 * between the top and bottom bars, whether the world goes on behind those bars, how steeply it is
 * seen, and how pinches and drags move the eye. A test calls Play or PlayField first, since that
 * sets up the field and the extents. Wherever the screen size changes, two frames run before
 * anything is measured.
 */
#include "game/scenes/world/IslandBuilder.h"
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
        // Half the map's size. The map is centred on the origin, so -extents and extents are its
        // opposite corners.
        extents = content.levels.LevelAt(0).LevelPrefab.map.Extents();
    }
    static Vec3 Eye() { return Camera::Main()->Position(); }

    Vec3 extents{0};
};

TEST_F(CameraTest, TheWholeFieldFillsTheSpaceBetweenTheBarsOnAnyScreen) {
    const auto& config = content.battlefield.camera;
    for (const Vec2i field : {Vec2i{7, 11}, Vec2i{11, 15}, Vec2i{5, 15}}) {
        PlayField(field);
        for (const Vec2i screen : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{540, 1260}, Vec2i{540, 800}}) {
            Service<Device>().screenSize = screen;
            host->RunFrames(2);
            const float unit = ui::Canvas::PixelsPerUnit();
            // Pixels become canvas units here, because the bar heights in the config are in those
            // units.
            const Vec2 nearLeft = OnScreen(-extents) / unit;
            const float below = nearLeft.y - config.bottomBar;
            const float above = (float(screen.y) - OnScreen(extents + kUp * config.headroom).y) / unit - config.topBar;
            // No gap may be below -1, or part of the field would be cut off. The tighter of the
            // side and bottom gaps must also stay under 25, or the field would be smaller than it
            // could be.
            EXPECT_GT(std::min({nearLeft.x, below, above}), -1);
            EXPECT_LT(std::min(nearLeft.x, below), 25);
            EXPECT_NEAR(below, above, 30);
        }
    }
}

/// Whether a ray meets one of the model's faces, from either side.
bool Meets(const Ray& ray, const Model& model) {
    // Works out where the ray crosses each triangle's plane as a + u * ab + v * ac, then asks
    // whether that point lies within the triangle.
    const auto& [vertices, indices] = model.mesh;
    // The sea is added last, and most rays end on it.
    for (std::size_t i = indices.size(); i >= 3; i -= 3) {
        // i is one past the triangle's last index, so i - 3 is in range as long as i is at least
        // 3.
        const Vec3 a = vertices[indices[i - 3]].position, b = vertices[indices[i - 2]].position,
                   c = vertices[indices[i - 1]].position;
        const Vec3 ab = b - a, ac = c - a, across = glm::cross(ray.direction, ac);
        const float det = glm::dot(ab, across);
        // Near 0 the ray runs along the triangle's plane or the triangle has no area, and there is
        // no single crossing to divide for. Only the size is tested, not the sign, which is why
        // both sides of a face count.
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 fromA = ray.origin - a;
        const float u = glm::dot(fromA, across) / det;
        const Vec3 up = glm::cross(fromA, ab);
        const float v = glm::dot(ray.direction, up) / det;
        // u, v and 1 - u - v are the weights of b, c and a, and none is negative inside the
        // triangle. The last term is the way along the ray to the crossing, so faces behind its
        // origin do not count.
        if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, up) / det > 0) return true;
    }
    return false;
}

TEST_F(CameraTest, OnEveryPhoneShapeTheBarsKeepTheirHeightsAndTheWorldGoesOnUpToThem) {
    const auto& config = content.battlefield.camera;
    const auto box = [](const char* name) { return Service<ui::Screen>().Find(name)->ScreenBox(); };
    // Every arena's shape, with a pond, so that the world has a hole in it too.
    for (const Vec2i field : {Vec2i{7, 11}, Vec2i{9, 11}, Vec2i{9, 13}, Vec2i{11, 13}, Vec2i{9, 15}, Vec2i{11, 15}}) {
        std::vector<std::string> rows(field.y, std::string(field.x, '.'));
        rows.front()[0] = '1';
        rows.back()[0] = 'K';
        rows[field.y / 2][field.x / 2] = '_';
        Play(rows);
        extents = content.levels.LevelAt(0).LevelPrefab.map.Extents();
        // Built anew for each field from the level just played, so that rays can be tested against
        // the island and sea without the renderer.
        Model world;
        Orvane::Valdrost::IslandBuilder builder{world, content.levels.LevelAt(0).LevelPrefab, content.lands};
        builder.AddIsland();
        builder.AddSea();

        for (const Vec2i screen : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{540, 1260}, Vec2i{1170, 2532}}) {
            Service<Device>().screenSize = screen;
            host->RunFrames(2);
            const float unit = ui::Canvas::PixelsPerUnit();
            const std::string where = fmt::format("{}x{} field on {}x{}", field.x, field.y, screen.x, screen.y);
            const ui::Box view = box("View");
            // Config heights are in canvas units and boxes in pixels, hence the factor. One pixel
            // of difference is allowed.
            EXPECT_NEAR(view.Min().y, config.bottomBar * unit, 1) << where;
            EXPECT_NEAR(view.Max().y, float(screen.y) - config.topBar * unit, 1) << where;
            EXPECT_NEAR(box("BottomBar").Max().y, view.Min().y, 1) << where;
            EXPECT_NEAR(box("TopBar").Min().y, view.Max().y, 1) << where;

            // The whole field stands between the bars, and fills their width or their height.
            const float below = (OnScreen(-extents - kForward * config.margin).y - view.Min().y) / unit;
            const float above = (view.Max().y - OnScreen(extents + kUp * config.headroom).y) / unit;
            const float aside = OnScreen(-extents - kRight * config.margin).x / unit;
            EXPECT_GT(std::min({below, above, aside}), -1) << where;
            // Either both gaps at the bars are small or the one at the side is. Gaps of 5 below,
            // 30 above and 100 aside give 30 and pass; with 40 above, the result is 40 and fails.
            EXPECT_LT(std::min(std::max(below, above), aside), 33) << where;

            // Wherever the eye starts, pans and zooms, the rows that the bars leave open show the world, as do
            // those behind the bars' rounded corners.
            const auto showsTheWorld = [&](const std::string& when) {
                for (const float row : {view.Min().y - 20 * unit, view.Max().y + 20 * unit}) {
                    // Nine points from the left edge to the right one, both included.
                    for (int step = 0; step <= 8; ++step) {
                        const Vec2 pixel{float(screen.x) * float(step) / 8, row};
                        EXPECT_TRUE(Meets(Camera::Main()->ScreenPointToRay(pixel), world))
                            << where << when << " at " << pixel.x << ", " << pixel.y;
                    }
                }
            };
            showsTheWorld("");
            const Vec2 middle = Vec2{screen} / 2.0f;
            host->Pinch(middle, 50, float(screen.x));
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, 1}}) {
                // Each stroke goes a quarter of the screen's width and height, 135 pixels across
                // on a screen 540 wide, and twelve of them add up to three screens.
                for (int stroke = 0; stroke < 12; ++stroke) host->Drag(middle, middle + corner * middle * 0.5f);
                showsTheWorld(fmt::format(" zoomed in and panned toward {}, {}", corner.x, corner.y));
            }
            host->Pinch(middle, float(screen.x), 50);
            host->RunSeconds(0.5f);
            showsTheWorld(" zoomed out again");
        }
    }
}

TEST_F(CameraTest, OnATallScreenAWideFieldIsSeenMoreSteeplySoThatItFillsMoreOfTheHeight) {
    const auto& config = content.battlefield.camera;
    const auto pitchOn = [&](Vec2i screen) {
        Service<Device>().screenSize = screen;
        host->RunFrames(2);
        // For a unit vector, the arcsine of its downward part is the angle below the horizon: a y
        // of -0.5 gives 30 degrees.
        const Vec3 down = NormalizedOrZero(Camera::Main()->Object().Forward());
        return glm::degrees(std::asin(-down.y));
    };
    PlayField({5, 15});
    // A narrow field keeps the normal pitch even on a tall screen, and the wide one below keeps it
    // on a short screen. Only the two together make the view steeper.
    EXPECT_NEAR(pitchOn({1080, 2400}), config.pitch, 0.5f);
    PlayField({11, 15});
    EXPECT_NEAR(pitchOn({540, 960}), config.pitch, 0.5f);
    const float tall = pitchOn({1080, 2400}), taller = pitchOn({540, 1260});
    EXPECT_GT(tall, config.pitch + 5);
    // Equal is allowed, since both screens may already have reached the steepest pitch.
    EXPECT_GE(taller, tall);
    EXPECT_LE(taller, config.steepestPitch + 0.5f);
}

TEST_F(CameraTest, APinchZoomsWithoutAJumpAndStopsAtBothEnds) {
    PlayField({7, 11});
    const Vec3 start = Eye();
    // The fingers spread by just 1%, so the eye must come down, but by less than 2%. A jump when
    // the pinch begins would show here.
    host->Pinch({270, 500}, 200, 202);
    EXPECT_LT(Eye().y, start.y);
    EXPECT_GT(Eye().y, start.y * 0.98f);

    host->Pinch({270, 500}, 50, 500);
    // The curve's value at 0 is the share of the starting height that is left when zoomed in all
    // the way.
    const float lowest = start.y * content.battlefield.camera.lookDownCurve.Evaluate(0);
    host->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Eye().y, lowest);
    // The pinch out is as wide as the one in, and must end where the eye began rather than beyond
    // it.
    host->Pinch({270, 500}, 500, 50);
    EXPECT_NEAR(glm::distance(Eye(), start), 0, 0.01f);
}

TEST_F(CameraTest, AFingerPansToEveryCornerAndNoFartherButNotWhileItHoldsATower) {
    PlayField({11, 15});
    host->Pinch({270, 500}, 50, 500);
    const Vec3 middle = Eye();
    EXPECT_TRUE(Place(TowerType::Archer, {5, 7}));
    // Compared exactly: the finger that carried the tower may not have panned the view at all.
    EXPECT_EQ(Eye(), middle);

    for (const float side : {-1.0f, 1.0f}) {
        // For side -1 the finger goes from (200, 500) to (350, 650). That pulls the world up and
        // to the right and brings the near left corner into view; side 1 does the opposite.
        for (int stroke = 0; stroke < 12; ++stroke) host->Drag({200, 500}, Vec2{200, 500} - side * 150);
        const Vec2 corner = OnScreen(extents * side);
        // The strokes add up to 1800 pixels each way, far more than the screen's width, so the
        // corner stays within this box only if the pan stops at the field's edge.
        EXPECT_TRUE(corner.x > 0 && corner.x < 540 && corner.y > 200 && corner.y < 850) << corner.x << " " << corner.y;
    }
}

}  // namespace
