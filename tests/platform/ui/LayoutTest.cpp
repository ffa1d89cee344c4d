/*
 * Compares the pixel edges of laid-out elements with exact numbers, for single placements on two
 * screens and for rows and grids of children. Edges are read from `ScreenBox` right after a
 * change, mostly without running a frame, so the layout has to be up to date whenever it is asked.
 */
#include "platform/ui/Layout.h"

#include "platform/core/Device.h"
#include "platform/ui/Canvas.h"
#include "support/SceneTest.h"

namespace {

using namespace ui;

class Layouts : public SceneTest {
protected:
    /// Left, bottom, right and top, in pixels.
    static std::array<int, 4> Edges(const Rect& element) {
        // Rounded, so that float error in a box does not decide an exact comparison.
        const Vec2i min{glm::round(element.ScreenBox().Min())}, max{glm::round(element.ScreenBox().Max())};
        return {min.x, min.y, max.x, max.y};
    }

    Canvas& canvas = Canvas::Create(root, "Canvas");
};

TEST_F(Layouts, AnchorsHoldOnATallerScreen) {
    // The tall screen is twice as wide, so units count double there: a right edge 10 from the side
    // is at 540 - 10 = 530 and then at 1080 - 20 = 1060. `Fill` takes left, top, right and bottom,
    // as 960 - 2 = 958 shows.
    const struct {
        Placement where;
        std::array<int, 4> small, tall;
    } cases[] = {
        {At(kTopRight, {-10, -20}, {100, 50}), {430, 890, 530, 940}, {860, 2260, 1060, 2360}},
        {Around(kBottom, {0, 40}, {100, 50}), {220, 15, 320, 65}, {440, 30, 640, 130}},
        {Fill(1, 2, 3, 4), {1, 4, 537, 958}, {2, 8, 1074, 2396}},
        {BottomBand(200, 5, 10), {10, 5, 530, 205}, {20, 10, 1060, 410}},
        {Share(kCentre, kTopRight, 5), {275, 485, 535, 955}, {550, 1210, 1070, 2390}},
    };
    for (const auto& [where, small, tall] : cases) {
        const Rect& element = canvas.AddChild("Element", where);
        Service<Device>().screenSize = {540, 960};
        EXPECT_EQ(Edges(element), small);
        Service<Device>().screenSize = {1080, 2400};
        EXPECT_EQ(Edges(element), tall);
    }
}

TEST_F(Layouts, ARowRebuildsWhenAChildGrowsHidesOrGoes) {
    auto& row = canvas.AddChild<Layout>("Row", At(kBottomLeft, {}, {400, 100}), Row(10, kBottomLeft));
    Rect& first = row.AddChild("First", Centred({50, 50}));
    Rect& second = row.AddChild("Second", Centred({50, 50}));
    const Rect& last = row.AddChild("Last", Centred({50, 20}));
    // 50 + 10 + 50 + 10 = 120. A first child of 80 makes it 150, and with that child hidden 50 +
    // 10 = 60 remain.
    EXPECT_EQ(Edges(last), (std::array{120, 0, 170, 20}));

    first.SetSize({80, 80});
    EXPECT_EQ(Edges(last)[0], 150);
    first.SetVisible(false);
    EXPECT_EQ(Edges(last)[0], 60);
    second.Object().Destroy();
    // Destruction waits for the end of the frame, so the row closes up after this.
    host.RunFrames();
    EXPECT_EQ(Edges(last)[0], 0);
}

TEST_F(Layouts, AGridCentresAShortLineOrSharesOutTheRoom) {
    // Two cells of 40 and a gap of 20 are 100 wide, so a full line starts at (220 - 100) / 2 = 60
    // and the lone third cell at (220 - 40) / 2 = 90. When filling, two cells share 220 - 20 =
    // 200, and the third has the whole 220.
    const struct {
        LayoutSettings settings;
        std::array<int, 4> first, third;
    } cases[] = {
        {Grid(2, {20, 20}), {60, 120, 100, 160}, {90, 60, 130, 100}},
        {{.columns = 2, .spacing = {20, 0}, .fillsWidth = true, .fillsHeight = true},
         {0, 110, 100, 220},
         {0, 0, 220, 110}},
    };
    for (const auto& [settings, first, third] : cases) {
        auto& grid = canvas.AddChild<Layout>("Grid", At(kBottomLeft, {}, {220, 220}), settings);
        std::vector<Rect*> cells;
        for (int i = 0; i < 3; ++i) cells.push_back(&grid.AddChild("Cell", Centred({40, 40})));
        EXPECT_EQ(Edges(*cells[0]), first);
        EXPECT_EQ(Edges(*cells[2]), third);
    }
}

}  // namespace
