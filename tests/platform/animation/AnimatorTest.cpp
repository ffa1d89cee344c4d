/*
 * Plays states of a small rig and checks when their events are raised, which state follows and
 * where the posed parts end up. Triggers, direct plays and a float parameter go into the animator;
 * frames run by the host advance it; the result is read from its pose, from a driven scene object
 * or from the matrices that reach the draw list. Event times count in the animator's own time,
 * which its speed scales.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/RigLibrary.h"
#include "platform/visual/DrawList.h"
#include "platform/visual/ModelRenderer.h"
#include "platform/visual/Stage.h"
#include "support/SceneTest.h"
#include "support/ScratchContent.h"

namespace {

// A key is a time and then a move, where a lone number goes for all three axes: the walking leg
// stands at (2, 2, 2) from time 0. The falling body sinks evenly by 4 within a second. "Shoot"
// raises "fire" after half a second and then passes to "Idle".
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
    // The order of these members matters: the rig file is written into the scratch content first,
    // and the animator then takes its rig from this library.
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

    // At speed 0 the state stands still, so two seconds bring the event no nearer.
    animator.speed = 0;
    host.RunSeconds(2);
    EXPECT_EQ(shots, 0);

    animator.speed = 1;
    // Now 0.55 seconds of the state have passed, which takes it over the event at 0.5.
    host.RunSeconds(0.1f);
    EXPECT_EQ(shots, 1);
    host.RunSeconds(2);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
}

TEST_F(AnimatorTest, TriggersThatComeFasterThanTheEventLoseNone) {
    for (int i = 0; i < 5; ++i) {
        animator.SetTrigger("Shoot");
        // Each new trigger comes 0.3 seconds before the event of the last one is due, and that
        // event must still be raised.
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
    // The event was not due for another 0.3 seconds; leaving the state raises it early instead of
    // dropping it.
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(animator.IsPlaying("Fall"));
}

TEST_F(AnimatorTest, ItDrivesAnObjectHoldsTheLastPoseAndStartsAfreshWhenReused) {
    SceneObject& body = object.AddChild("Body", {0, 10, 0});
    animator.Drive("body", body);
    animator.Play("Fall");
    // A state that the rig does not have is ignored, and the fall goes on.
    animator.Play("Unknown");
    host.RunSeconds(0.5f);
    // Halfway down the body has sunk by 2 from its own height of 10; at the end it stays 4 lower,
    // at 6.
    EXPECT_NEAR(body.Position().y, 8, 0.01f);
    host.RunSeconds(3);
    EXPECT_EQ(body.Position().y, 6);

    // Switching the object off and on returns the driven body to where it stood before any pose.
    object.SetActive(false);
    object.SetActive(true);
    host.RunFrames();
    EXPECT_EQ(body.Position().y, 10);
}

TEST_F(AnimatorTest, AFloatParameterBlendsInTheOtherState) {
    animator.SetFloat("ForwardSpeed", 0.5f);
    host.RunSeconds(0.5f);
    // Half of the leg's walking move of 2 is 1.
    EXPECT_NEAR(animator.PoseOf("leg").move.x, 1, 0.001f);
}

TEST_F(AnimatorTest, EachPartOfTheModelItPosesFollowsTheTrackOfItsName) {
    // The leg is nested in the body and the tail stands apart, so a move of the body must carry
    // the leg but not the tail.
    const ModelLibrary models{content.Write("models/m.json", R"({"thing": {"shapes": [
        {"part": "tail", "at": [0, 0, -1], "shapes": [{"box": 1}]},
        {"part": "body", "at": [0, 2, 0], "shapes": [{"box": 1}, {"part": "leg", "at": [0, -1, 0], "shapes": [{"box": 1}]}]}
        ]}})")};
    const Model& model = models.Get("thing");
    SceneObject& unit = root.AddChild("Unit");
    unit.Add<ModelRenderer>(model);
    Animator& legs = unit.Add<Animator>(rigs.Get("gun"));
    // Draws the scene and gives how far the part's matrix moves its pivot, which is zero at rest.
    // The part must exist, as its index is used unchecked.
    const auto drawnMove = [&](std::string_view part) {
        DrawList list;
        list.Begin({}, world.Time());
        Service<Stage>().Draw(list);
        const int index = model.FindPart(part);
        const Vec3 pivot = model.parts[std::size_t(index)].pivot;
        return Vec3{list.partMatrices.at(std::size_t(index)) * Vec4{pivot, 1}} - pivot;
    };

    // Half of the walk is blended in, whose leg stands 2 away; the idle state has no tracks at all.
    legs.SetFloat("ForwardSpeed", 0.5f);
    host.RunSeconds(0.5f);
    EXPECT_LT(glm::distance(drawnMove("leg"), Vec3{1}), 0.01f);
    EXPECT_EQ(drawnMove("body"), Vec3{0});
    EXPECT_EQ(drawnMove("tail"), Vec3{0});

    // The fall takes the body down, and the leg with it, over a second.
    legs.Play("Fall");
    host.RunSeconds(0.5f);
    // The pose depends on the exact frame times, so the drawn parts are compared closely with this
    // value and not with -2.
    const float fallen = legs.PoseOf("body").move.y;
    EXPECT_NEAR(fallen, -2, 0.1f);
    EXPECT_LT(glm::distance(drawnMove("body"), Vec3{0, fallen, 0}), 1e-4f);
    EXPECT_LT(glm::distance(drawnMove("leg"), Vec3{0, fallen, 0}), 1e-4f);
    EXPECT_EQ(drawnMove("tail"), Vec3{0});
}

}  // namespace
