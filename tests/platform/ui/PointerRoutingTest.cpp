/*
 * Drives presses, drags and releases through the host and checks which button they end up at, if
 * any. Buttons note their names in `clicks`, and `Tap` clears that list, taps a point and answers
 * with the first name or "nothing". The tests cover overlapping elements, touches that begin and
 * end in different places, transformed and clipped elements, and windows that open and close under
 * a finger. Some of them read `clicks` directly, so what an earlier tap left there counts.
 */
#include "platform/core/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "support/SceneTest.h"

namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{270, 480};

class PointerRouting : public SceneTest {
protected:
    /// A button that notes its name when it is clicked.
    Rect& AddButton(Rect& parent, const std::string& name, Placement where) {
        Rect& element = parent.AddChild(name, where);
        element.Object().Add<Button>([this, name] { clicks.push_back(name); });
        return element;
    }

    std::string Tap(Vec2 point) {
        clicks.clear();
        host.Tap(point);
        return clicks.empty() ? "nothing" : clicks.front();
    }

    Canvas& canvas = Canvas::Create(root, "Canvas");
    Screen& screen = Service<Screen>();
    std::vector<std::string> clicks;
};

TEST_F(PointerRouting, TheTopmostBlockerTakesTheTouch) {
    Rect& onUpperCanvas = AddButton(Canvas::Create(root, "Upper", 1), "upper", Centred({20, 20}));
    Rect& back = AddButton(canvas, "back", Centred({400, 400}));
    Rect& panel = canvas.AddChild("panel", Centred({200, 200}));
    panel.blocksPointer = true;
    AddButton(panel, "front", Centred({100, 100})).AddChild("icon", Centred({60, 60})).blocksPointer = true;
    canvas.AddChild("decoration");

    // The offsets go right and up alike. At 20 the point has left the upper button, which reaches
    // 10 from the middle, and is on the icon inside "front". At 80 it is on the panel beyond
    // "front", which reaches 50. At 150 it is past the panel's 100 but within the 200 of "back".
    EXPECT_EQ(Tap(kMiddle), "upper");
    EXPECT_EQ(Tap(kMiddle + 20.0f), "front") << "a touch on a part of a button works the button";
    EXPECT_EQ(Tap(kMiddle + 80.0f), "nothing");
    EXPECT_EQ(Tap(kMiddle + 150.0f), "back");
    // The upper button, "back", the panel, "front" and its icon; the decoration blocks nothing and
    // is not counted.
    EXPECT_EQ(screen.ElementsAt(kMiddle).size(), 5u);
    EXPECT_FALSE(screen.CanTap(back));
    EXPECT_THAT(screen.LiveControls(), ElementsAre(&onUpperCanvas.Object().Get<Button>()));

    onUpperCanvas.Object().Get<Button>().SetInteractable(false);
    EXPECT_EQ(Tap(kMiddle), "nothing") << "a button that is switched off still covers what is under it";
    panel.SetVisible(false);
    onUpperCanvas.SetVisible(false);
    EXPECT_EQ(Tap(kMiddle), "back");
}

TEST_F(PointerRouting, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Rect& button = AddButton(canvas, "button", Centred({100, 100}));
    // Neither a press that slides off the button nor one that slides onto it is a click.
    host.Drag(kMiddle, kMiddle + 200.0f);
    host.Drag(kMiddle + 200.0f, kMiddle);
    EXPECT_THAT(clicks, IsEmpty());

    // On the very edge, which the squash pulls away from under the finger.
    EXPECT_EQ(Tap(kMiddle + 49.5f), "button");

    clicks.clear();
    for (const int finger : {0, 1}) host.Press(kMiddle, finger);
    for (const int finger : {0, 1}) host.Release(kMiddle, finger);
    host.RunFrames();
    EXPECT_EQ(clicks.size(), 1u) << "two fingers inside one frame";

    host.Press(kMiddle);
    host.RunFrames();
    // The button goes while a finger holds it, so the release works nothing and the count stays at
    // 1.
    button.Object().Destroy();
    host.RunFrames();
    host.Release(kMiddle);
    host.RunFrames();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerRouting, TouchesFollowTheScreensScaleAndTheObjectsTransform) {
    Service<Device>().screenSize = {1080, 2400};
    SceneObject& bar = AddButton(canvas, "bar", At(kTopLeft, {100, -100}, {100, 10})).Object();
    bar.SetLocalTransform({{10, 0, 0}, EulerRotation({0, 0, 90}), Vec3{2}});

    // Units count double on this screen, so the box's middle is at 200 + 100 and 2400 - 200 - 10,
    // and the object's own shift of 10 adds 20 to the first. Turned by 90 degrees and scaled by 2
    // once more, the bar is 40 wide and 400 high: 190 up still hits, and 30 sideways misses.
    const Vec2 centre{320, 2190};
    EXPECT_EQ(Tap(centre + Vec2{0, 190}), "bar");
    EXPECT_EQ(Tap(centre + Vec2{30, 0}), "nothing");
    bar.Get<Rect>().MoveToScreenPoint({500, 500});
    EXPECT_EQ(Tap({500, 500}), "bar");
    // A scale of zero has no inverse to take the touch back through, and the touch must simply
    // miss.
    bar.SetLocalScale(Vec3{0});
    EXPECT_EQ(Tap({500, 500}), "nothing");
}

TEST_F(PointerRouting, ADragScrollsInsteadOfClickingAndWhatIsCutOffCannotBeTouched) {
    Rect& view = canvas.AddChild("view", Centred({200, 200}));
    Rect& list = view.AddChild("list", TopBand(400));
    view.Object().Add<ScrollView>(list);
    AddButton(list, "first", TopBand(200));
    Rect& second = AddButton(list, "second", BottomBand(200));

    // The list is 400 high and the view 200, so the lower button starts out wholly below the
    // view's edge.
    EXPECT_EQ(Tap(second.ScreenCentre()), "nothing");
    // Pulls by 400 where just 200 are hidden, and 50 sideways where nothing is.
    host.Drag(kMiddle, kMiddle + Vec2{50, 400});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(second.ScreenCentre(), kMiddle) << "it stops at its end, and does not move sideways";
    EXPECT_EQ(Tap(kMiddle), "second");
}

TEST_F(PointerRouting, AClosingWindowSwallowsTouches) {
    AddButton(canvas, "behind", Fill());
    Rect& whole = canvas.AddChild("window");
    Window& window = Window::AddTo(whole, AddButton(whole, "inside", Centred({100, 100})));
    int closings = 0;
    window.turnedOff.Add([&] { ++closings; });

    // Taken back at once, which must not count as a closing: `closings` is 1 at the end, for the
    // one that ran its course.
    window.TurnOff();
    window.TurnOn();
    EXPECT_EQ(Tap(kMiddle), "inside");
    host.RunSeconds(1);
    window.TurnOff();
    // The closing has just begun, and until it is over the window keeps the touch from "behind".
    EXPECT_EQ(Tap(kMiddle), "nothing");
    host.RunSeconds(1);
    EXPECT_EQ(Tap(kMiddle), "behind");
    EXPECT_EQ(closings, 1);
}

TEST_F(PointerRouting, AWindowThatOpensBySelfWaitsForTheFingersAndThenArms) {
    AddButton(canvas, "behind", Fill());
    Rect& whole = canvas.AddChild("window");
    Window& window = Window::AddTo(whole, AddButton(whole, "inside", Centred({100, 100})));
    window.OpensBySelf();
    std::vector<std::string> told;
    window.turnedOn.Add([&] { told.emplace_back("on"); });
    window.turnedOff.Add([&] { told.emplace_back("off"); });

    host.Press(kMiddle);
    host.RunFrames();
    window.TurnOn();
    // While the finger is down these calls just settle whether the window goes on waiting, and no
    // listener is told.
    window.TurnOff();
    window.TurnOn();
    host.RunFrames(3);
    EXPECT_TRUE(window.IsWaiting());
    EXPECT_THAT(told, IsEmpty());
    host.Release(kMiddle);
    host.RunFrames();
    EXPECT_THAT(clicks, ElementsAre("behind")) << "the touch under way ends where it began";
    EXPECT_THAT(told, ElementsAre("on"));

    // This finger goes down before the window is armed and comes up after, and that must not click
    // either.
    host.Press(kMiddle, 1);
    EXPECT_EQ(Tap(kMiddle), "nothing") << "a touch in its first moments";
    host.RunSeconds(Arming::kSeconds);
    host.Release(kMiddle, 1);
    host.RunFrames();
    EXPECT_THAT(clicks, IsEmpty()) << "nor one that began then";
    EXPECT_EQ(Tap(kMiddle), "inside");

    host.Press(kMiddle);
    host.RunFrames();
    // Closes the open window. The next call makes it wait, as the finger is down, and the last one
    // gives that up, so a single "off" is told.
    window.TurnOff();
    window.TurnOn();
    window.TurnOff();
    host.Release(kMiddle);
    host.RunSeconds(1);
    EXPECT_FALSE(window.IsOn() || window.IsWaiting());
    EXPECT_THAT(told, ElementsAre("on", "off")) << "one that is turned off as it waits never shows";
}

}  // namespace
