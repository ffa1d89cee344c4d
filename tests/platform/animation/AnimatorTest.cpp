#include "platform/animation/Animator.h"

#include "platform/animation/RigLibrary.h"
#include "support/SceneTest.h"
#include "support/ScratchContent.h"

namespace {

constexpr std::string_view kRigs = R"({"gun": {
    "Idle": {"loops": true, "blend": {"with": "Walk", "by": "ForwardSpeed"}},
    "Walk": {"loops": true, "tracks": {"leg": {"move": [[0, 2]]}}},
    "Shoot": {"next": "Idle", "events": {"fire": 0.5}},
    "Fall": {"tracks": {"body": {"ease": "Linear", "move": [[0, 0], [1, 0, -4, 0]]}}}}})";

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        animator.animationEvent.Add([this](std::string_view name) { shots += name == "fire"; });
    }

    ScratchContent content;
    RigLibrary rigs{content.Write("rigs/r.json", kRigs), {}};
    SceneObject& object = root.AddChild("Gun");
    Animator& animator = object.Add<Animator>(rigs.Get("gun"));
    int shots = 0;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateWhoseEventIsRaisedOnceOnTime) {
    animator.SetTrigger("Shoot");
    host.RunSeconds(0.45f);
    EXPECT_TRUE(animator.IsPlaying("Shoot"));
    EXPECT_EQ(shots, 0);

    animator.speed = 0;
    host.RunSeconds(2);
    EXPECT_EQ(shots, 0);

    animator.speed = 1;
    host.RunSeconds(0.1f);
    EXPECT_EQ(shots, 1);
    host.RunSeconds(2);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
}

TEST_F(AnimatorTest, TriggersThatComeFasterThanTheEventLoseNone) {
    for (int i = 0; i < 5; ++i) {
        animator.SetTrigger("Shoot");
        host.RunSeconds(0.2f);
    }
    host.RunSeconds(1);
    EXPECT_EQ(shots, 5);
}

TEST_F(AnimatorTest, AnotherStateCannotCutOffAnEventThatWasTriggered) {
    animator.SetTrigger("Shoot");
    host.RunSeconds(0.2f);
    animator.SetTrigger("Fall");
    host.RunFrames();
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(animator.IsPlaying("Fall"));
}

TEST_F(AnimatorTest, ItDrivesAnObjectHoldsTheLastPoseAndStartsAfreshWhenReused) {
    SceneObject& body = object.AddChild("Body", {0, 10, 0});
    animator.Drive("body", body);
    animator.Play("Fall");
    animator.Play("Unknown");
    host.RunSeconds(0.5f);
    EXPECT_NEAR(body.Position().y, 8, 0.01f);
    host.RunSeconds(3);
    EXPECT_EQ(body.Position().y, 6);

    object.SetActive(false);
    object.SetActive(true);
    host.RunFrames();
    EXPECT_EQ(body.Position().y, 10);
}

TEST_F(AnimatorTest, AFloatParameterBlendsInTheOtherState) {
    animator.SetFloat("ForwardSpeed", 0.5f);
    host.RunSeconds(0.5f);
    EXPECT_NEAR(animator.PoseOf("leg").move.x, 1, 0.001f);
}

}  // namespace
