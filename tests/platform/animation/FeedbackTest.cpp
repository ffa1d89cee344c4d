/*
 * Checks that feedback steps and tweens keep their times and leave objects in a definite state
 * when they finish, are cut short or lose their object. Both advance only while the host runs.
 */
#include "platform/animation/FeedbackSteps.h"
#include "platform/animation/Tween.h"
#include "support/SceneTest.h"

namespace {

using Feedback = SceneTest;

TEST_F(Feedback, RunsItsStepsInTimeAndLeavesThingsAtRestHoweverItEnds) {
    SceneObject& object = root.AddChild("Box", {0, 1, 0});
    auto& player = object.Add<FeedbackPlayer>();
    int lateCalls = 0, completions = 0;
    // The slide starts 4 above the resting height of 1, so at 5, and comes home in 0.4 seconds;
    // halfway it is at 3.
    player.Add<SlideStep>(object, Vec3{0, 4, 0}, 0.4f, Ease::Linear);
    player.Add<CallStep>([&] { ++lateCalls; }).delay = 0.3f;
    player.completed.Add([&] { ++completions; });

    player.Play();
    EXPECT_EQ(object.LocalPosition().y, 5);
    host.RunSeconds(0.2f);
    EXPECT_NEAR(object.LocalPosition().y, 3, 0.01f);

    player.Play();
    // Switching the object off ends the run: it returns to rest, and neither the delayed call nor
    // the completion comes later.
    object.SetActive(false);
    object.SetActive(true);
    host.RunSeconds(1);
    EXPECT_EQ(object.LocalPosition().y, 1);
    EXPECT_EQ(lateCalls + completions, 0);

    player.Play();
    host.RunSeconds(1);
    EXPECT_EQ(object.LocalPosition().y, 1);
    EXPECT_EQ(lateCalls, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Feedback, ATweenLandsExactlyUnlessItIsCancelledOrItsObjectGoes) {
    SceneObject &kept = root.AddChild("Kept"), &cancelled = root.AddChild("Cancelled"), &gone = root.AddChild("Gone");
    const TweenTiming timing{.duration = 1, .ease = Ease::Linear, .delay = 0.5f};
    Tween::Scale(kept, Vec3{0}, timing);
    Tween::Scale(gone, Vec3{0}, timing);
    const TweenId id = Tween::Scale(cancelled, Vec3{0}, timing);
    host.RunSeconds(1);
    // After the delay of 0.5 the tween has run for half of its second, so the cancelled scale
    // stays at 0.5.
    Tween::Cancel(id);
    gone.Destroy();
    host.RunSeconds(1);
    EXPECT_EQ(kept.LocalScale(), Vec3{0});
    EXPECT_NEAR(cancelled.LocalScale().x, 0.5f, 0.01f);
}

}  // namespace
