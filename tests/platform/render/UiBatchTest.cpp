#include "platform/render/UiBatch.h"

#include <gtest/gtest.h>

namespace {

using ui::Box;

TEST(BatchItems, ReachAnAreaOnlyWhereTheyShareSomeOfItAndTheirClip) {
    UiBatch::Quad quad{};
    const Vec2 corners[] = {{10, 10}, {30, 10}, {10, 20}, {30, 20}};
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i].position = corners[i];
    const UiBatch::Item item{quad, Box::Between({0, 0}, {25, 100})};
    const struct {
        Box area;
        bool reached;
    } cases[] = {
        {Box::Between({0, 0}, {100, 100}), true},  {Box::Between({12, 12}, {14, 14}), true},
        {Box::Between({24, 0}, {26, 100}), true},  {Box::Between({25, 0}, {100, 100}), false},  // cut off by the clip
        {Box::Between({0, 20}, {100, 30}), false},                                              // along its top edge
        {Box::Between({0, 0}, {100, 10}), false},                                               // along its bottom edge
        {Box::Between({5, 5}, {10, 30}), false},                                                // along its left edge
        {Box::Between({15, 15}, {15, 15}), false},  // an empty area inside it
    };
    for (const auto& [area, reached] : cases) {
        EXPECT_EQ(item.Reaches(area), reached) << area.Min().x << ", " << area.Min().y;
    }
}

}  // namespace
