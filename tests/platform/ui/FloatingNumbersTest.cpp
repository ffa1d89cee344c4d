/*
 * Raises numbers at points in the world and checks the labels that a FloatingNumbers element shows
 * for them: their text, colour, place, merging and end. Requests go through the FloatingTexts
 * service, with a channel that picks one of the element's two text styles by index.
 */
#include "platform/ui/FloatingNumbers.h"

#include "platform/animation/FeedbackSteps.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/Camera.h"
#include "support/SceneTest.h"

namespace {

using FloatingNumbers = SceneTest;

TEST_F(FloatingNumbers, RiseFromTheirPointInTheirChannelsLookAndGo) {
    root.AddChild("Camera", {0, 0, -50}).Add<Camera>();
    ui::Canvas::Create(root, "Canvas")
        .AddChild<ui::FloatingNumbers>("Numbers", ui::Fill(), std::vector<ui::TextStyle>{{}, {.color = kRed}});
    auto& requested = Service<FloatingTexts>().requested;

    requested.Raise(1, Vec3{0}, 12.6f);
    // The element has styles for channels 0 and 1, so this request gets no label, and just one is
    // found below.
    requested.Raise(2, Vec3{0}, 5);
    host.RunSeconds(0.3f);
    const std::vector<ui::Label*> shown = world.FindAllActive<ui::Label>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Text(), "13");
    EXPECT_EQ(shown[0]->TextColor(), kRed);
    // The number rises as time passes, so its centre is looked for in a box and not at an exact
    // point.
    EXPECT_TRUE((ui::Box{{270, 510}, {40, 40}}.Contains(shown[0]->ScreenCentre())));

    for (int hit = 0; hit < 500; ++hit) requested.Raise(0, Vec3{0}, 1);
    host.RunSeconds(1);
    EXPECT_THAT(world.FindAllActive<ui::Label>(), testing::IsEmpty());
}

TEST_F(FloatingNumbers, ThatLandTogetherAddUpUntilTheFirstHasRisenClear) {
    root.AddChild("Camera", {0, 0, -50}).Add<Camera>();
    ui::Canvas::Create(root, "Canvas")
        .AddChild<ui::FloatingNumbers>("Numbers", ui::Fill(), std::vector<ui::TextStyle>{{}, {.color = kRed}});
    auto& requested = Service<FloatingTexts>().requested;
    const auto shownTexts = [this] {
        std::vector<std::string> texts;
        for (const ui::Label* label : world.FindAllActive<ui::Label>()) texts.push_back(label->Text());
        return texts;
    };

    requested.Raise(0, Vec3{0}, 12);
    requested.Raise(0, Vec3{0.2f, 0, 0}, 30);
    requested.Raise(1, Vec3{0}, 100);
    requested.Raise(0, Vec3{10, 0, 0}, 7);
    host.RunSeconds(0.2f);
    requested.Raise(0, Vec3{0}, 8);
    // 12 + 30 + 8 = 50: one channel and nearly one point, and the 8 still joins after 0.2 seconds.
    // The 100 has another channel, and the 7 is ten units away. No frame runs after the 8 is
    // raised, so the total has to change at once.
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("50", "100", "7"));

    host.RunSeconds(0.25f);
    // 0.45 seconds after the first hit the total takes no more, and the 5 gets a label of its own.
    requested.Raise(0, Vec3{0}, 5);
    host.RunSeconds(0.02f);
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre("50", "100", "7", "5"));

    // The critical hit and the later number, which joined nothing, stand clear of the total.
    const auto centreOf = [this](std::string_view text) {
        for (const ui::Label* label : world.FindAllActive<ui::Label>()) {
            if (label->Text() == text) return label->ScreenCentre();
        }
        return Vec2{0};
    };
    for (const char* other : {"100", "5"}) {
        const Vec2 apart = glm::abs(centreOf(other) - centreOf("50"));
        // Being apart on one axis is enough to be readable, so either distance will do.
        EXPECT_TRUE(apart.x >= 30 || apart.y >= 16) << other;
    }
}

}  // namespace
