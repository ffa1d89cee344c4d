/*
 * Pins down how a path is made denser and how it is curved, on a bend small enough to work out by
 * hand.
 */
#include "game/battlefield/PathManager.h"

#include <gmock/gmock.h>

namespace {

using Tessmoor::PathManager;

TEST(PathShapes, DensifyingAndCurvingKeepEveryGivenPoint) {
    const Path bend{{0, 0, 0}, {6, 0, 0}, {6, 0, 6}, {0, 0, 6}};
    const Path dense = PathManager::SmoothPath(bend, 5);
    // Five new points split each of the three legs into six steps, which makes 3 * 6 + 1 = 19.
    // Point 9 is three steps into the second leg.
    ASSERT_EQ(dense.size(), 19u);
    EXPECT_EQ(dense[9], Vec3(6, 0, 3));
    EXPECT_THAT(dense, testing::IsSupersetOf(bend));

    // Only the middle leg has a neighbour on both sides to bend it; its middle bulges to x = (9 *
    // 6 + 9 * 6) / 16 = 6.75.
    EXPECT_EQ(PathManager::GenerateCatmullRomSpline(bend, 2),
              (Path{bend[0], bend[1], {6.75f, 0, 3}, bend[2], bend[3]}));
    // Three points are too few for a curve, and none is added.
    EXPECT_EQ(PathManager::GenerateCatmullRomSpline(std::span{bend}.first(3), 2).size(), 3u);
}

}  // namespace
