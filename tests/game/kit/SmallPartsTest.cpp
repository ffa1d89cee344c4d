/*
 * Checks five small helpers that share nothing but this fixture: a state machine, a turning
 * turret, a material reset, a press-and-release button and a time format. The order of calls is
 * tested by letting callbacks add letters to a string, which is compared as a whole.
 */
#include "game/kit/FiniteStateMachine.h"
#include "game/kit/LookAtTransform.h"
#include "game/kit/MaterialReseter.h"
#include "game/kit/PointerButton.h"
#include "game/kit/Utilities.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/LineRenderer.h"
#include "support/SceneTest.h"

namespace Orvane {
namespace {

using Kit = SceneTest;

TEST(StateMachine, ASwitchFromInsideAnEntryIsTheOneThatStays) {
    enum class Mood { Calm, Startled, Angry, Unknown };
    GenericFSM::FiniteStateMachine<Mood> machine;
    std::string trace;
    const auto add = [&](Mood mood, char letter) {
        // Mood and letter are copied because the callbacks run after this helper has returned; the
        // machine and the trace are shared by reference.
        const auto enter = [&, mood, letter] {
            trace += {'+', letter};
            if (mood == Mood::Startled) machine.SetCurrentState(Mood::Angry);
        };
        const auto exit = [&, letter] { trace += {'-', letter}; };
        machine.Add(std::make_unique<GenericFSM::State<Mood>>(mood, enter, exit));
    };
    add(Mood::Calm, 'c');
    // A second state with the same id is ignored: no X shows up in the trace.
    add(Mood::Calm, 'X');
    add(Mood::Startled, 's');
    add(Mood::Angry, 'a');

    for (const Mood mood : {Mood::Calm, Mood::Calm, Mood::Startled}) machine.SetCurrentState(mood);
    EXPECT_THROW(machine.SetCurrentState(Mood::Unknown), std::logic_error);
    // Entering Calm twice leaves and enters it again, -c+c. Startled switches while it is being
    // entered, which adds -s+a, and the refused Unknown leaves no mark.
    EXPECT_EQ(trace, "+c-c+s-s+a");
    EXPECT_EQ(machine.GetCurrentState()->StateID, Mood::Angry);
}

TEST_F(Kit, ATurretComesRoundToATargetBehindItAndStaysLevel) {
    SceneObject& turret = root.AddChild("Turret");
    // The target is also 9 units up, so a turret that followed it freely would tilt.
    turret.Add<Valdrost::LookAtTransform>(turret, true).SetOrRemoveTarget(root.AddChild("Target", {0, 9, -5}), 10);
    for (int frame = 0; frame < 90; ++frame) {
        host.RunFrames();
        ASSERT_NEAR(turret.Forward().y, 0, 1e-4f);
    }
    EXPECT_NEAR(turret.Forward().z, -1, 1e-3f);
}

TEST_F(Kit, AMaterialIsAsItWasMadeEachTimeItsObjectComesBack) {
    SceneObject& object = root.AddChild("Pooled");
    auto& line = object.Add<LineRenderer>(Stroke{});
    object.Add<Valdrost::MaterialReseter>().Remember(line);
    // Changed after Remember, so switching the object off and on must bring back white.
    line.material.tint = kRed;
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(line.material.tint, kWhite);
}

TEST_F(Kit, APointerButtonReportsPressAndReleaseOnlyWhileItCanBeUsed) {
    ui::Rect& face = ui::Canvas::Create(root, "Canvas", 0).AddChild("Face", ui::Centred({100, 100}));
    auto& button = face.Object().Add<PointerButton>();
    std::string trace;
    button.onPointerDown.Add([&](const Finger&) { trace += 'v'; });
    button.onPointerUp.Add([&](const Finger&) { trace += '^'; });
    // The second tap, on the disabled button, must add nothing.
    for (const bool isUsable : {true, false}) {
        button.SetInteractable(isUsable);
        host.Tap(face.ScreenCentre());
    }
    EXPECT_EQ(trace, "v^");
}

TEST(Utilities, ShowsMinutesAndSecondsWithoutHours) {
    EXPECT_EQ(Utilities::GetFormattedTimeMinutes(59), "00:59");
    // 3725 seconds are 62 minutes and 5 seconds; the full hour is dropped and 02:05 remains.
    EXPECT_EQ(Utilities::GetFormattedTimeMinutes(3725), "02:05");
}

}  // namespace
}  // namespace Orvane
