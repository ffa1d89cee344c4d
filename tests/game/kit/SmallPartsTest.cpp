#include "game/kit/FiniteStateMachine.h"
#include "game/kit/LookAtTransform.h"
#include "game/kit/Utilities.h"
#include "support/SceneTest.h"

namespace Orvane {
namespace {

using Kit = SceneTest;

TEST(StateMachine, ASwitchFromInsideAnEntryIsTheOneThatStays) {
    enum class Mood { Calm, Startled, Angry, Unknown };
    GenericFSM::FiniteStateMachine<Mood> machine;
    std::string trace;
    const auto add = [&](Mood mood, char letter) {
        auto state = std::make_unique<GenericFSM::State<Mood>>(mood);
        state->OnEnter = [&, mood, letter] {
            trace += {'+', letter};
            if (mood == Mood::Startled) machine.SetCurrentState(Mood::Angry);
        };
        state->OnExit = [&, letter] { trace += {'-', letter}; };
        machine.Add(std::move(state));
    };
    add(Mood::Calm, 'c');
    add(Mood::Calm, 'X');
    add(Mood::Startled, 's');
    add(Mood::Angry, 'a');

    for (const Mood mood : {Mood::Calm, Mood::Calm, Mood::Startled}) machine.SetCurrentState(mood);
    EXPECT_THROW(machine.SetCurrentState(Mood::Unknown), std::logic_error);
    EXPECT_EQ(trace, "+c-c+s-s+a");
    EXPECT_EQ(machine.GetCurrentState()->StateID, Mood::Angry);
}

TEST_F(Kit, ATurretComesRoundToATargetBehindItAndStaysLevel) {
    SceneObject& turret = root.AddChild("Turret");
    turret.Add<Valdrost::LookAtTransform>(turret, true).SetOrRemoveTarget(root.AddChild("Target", {0, 9, -5}), 10);
    for (int frame = 0; frame < 90; ++frame) {
        host.RunFrames();
        ASSERT_NEAR(turret.Forward().y, 0, 1e-4f);
    }
    EXPECT_NEAR(turret.Forward().z, -1, 1e-3f);
}

TEST(Utilities, ShowsMinutesAndSecondsWithoutHours) {
    EXPECT_EQ(Utilities::GetFormattedTimeMinutes(59), "00:59");
    EXPECT_EQ(Utilities::GetFormattedTimeMinutes(3725), "02:05");
}

}  // namespace
}  // namespace Orvane
