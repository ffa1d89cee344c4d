/*
 * Plays a launched session by drawing one deed at a time from a weighted table until the deadline
 * in `end`, with a frame after each deed. The deeds are built from a few gestures, which press,
 * move and release fingers on the session's host and run frames in between, and the gestures get
 * their points from the target pickers at the bottom. All choices come from the one `random`, so
 * an added or reordered draw changes everything that a seed does after it.
 */
#include "playtest/Monkey.h"

#include "game/battlefield/TowerPlacement.h"
#include "game/kit/GameplayPause.h"
#include "platform/core/Device.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "playtest/Sight.h"

namespace Playtest {
namespace {

// A rate that is listed more often is drawn more often: 60 comes up three times in eight.
constexpr float kFrameRates[] = {12, 20, 30, 30, 60, 60, 60, 144};
constexpr Vec2i kScreenSizes[] = {{540, 960}, {270, 480}, {411, 959}, {720, 1280}, {1080, 2400}, {1440, 3360}};
constexpr std::string_view kWaysOut[] = {"HomeButton", "RestartWave", "RestartArena"};
// GetOn tries these in order and stops at the first that it can tap, so an earlier name wins over
// a later one.
constexpr std::string_view kWaysOn[] = {
    "CloseUnlock", "CloseSpecialTiles", "CloseRestart", "SettingsDone", "CloseUpgrades",
    "RuneClose",   "TalentClose",       "BattleButton", "BattleTab",    "Skip"};

}  // namespace

void Monkey::Play(float seconds) {
    // `end` is a member because Wait, Watch and Drag also stop at it. The frame after each deed
    // keeps the session running even when a deed, such as ChangeDevice, runs none itself.
    for (end = Sight::Now() + seconds; Sight::Now() < end; RunFrame()) DoSomething();
}

void Monkey::DoSomething() {
    // Chances in percent. Each column must add up to 100, or some draws would pick no deed; a 0
    // rules the deed out in that state.
    static constexpr struct {
        void (Monkey::*deed)();
        int inMatch, inPause, elsewhere;
    } kWeights[] = {
        {&Monkey::GetOn, 10, 50, 12},    {&Monkey::TapControl, 6, 14, 30}, {&Monkey::TapTwoControls, 3, 8, 10},
        {&Monkey::TapAnything, 6, 5, 6}, {&Monkey::Build, 36, 3, 0},       {&Monkey::Trade, 14, 3, 0},
        {&Monkey::Shop, 0, 0, 22},       {&Monkey::Swipe, 4, 3, 8},        {&Monkey::Pinch, 4, 3, 1},
        {&Monkey::Flail, 6, 7, 8},       {&Monkey::Watch, 9, 2, 1},        {&Monkey::ChangeDevice, 2, 2, 2},
    };
    const bool isInMatch = Sight::IsInMatch();
    int draw = random.Below(100);
    for (const auto& [deed, inMatch, inPause, elsewhere] : kWeights) {
        // In an unpaused match a draw of 20 falls to 10, 4, 1 and then -5, which picks
        // TapAnything.
        draw -= !isInMatch ? elsewhere : GameplayPause::IsPaused() ? inPause : inMatch;
        if (draw < 0) return (this->*deed)();
    }
}

void Monkey::GetOn() {
    LiftFingers();
    if (hands.FollowTutorial()) return;
    // These two are answered with a random control, not with a fixed way on.
    if (Sight::Shows("GameOver") || Sight::Shows("BoostOffer")) return TapControl();
    for (const std::string_view name : kWaysOn) {
        if (hands.TryTap(name)) return;
    }
}

void Monkey::TapControl() {
    // The point is chosen once, so the repeats, each with a chance of one in five, hit the same
    // spot even if the control has gone.
    const Vec2 point = AnyControl().value_or(AnyPoint());
    do Tap(point);
    while (OneIn(5));
}

void Monkey::TapTwoControls() {
    const Vec2 points[] = {AnyControl().value_or(AnyPoint()), AnyControl().value_or(AnyPoint())};
    // Both presses come before the frame, so that the two fingers go down together. The two points
    // may be on the same control.
    for (const int finger : {0, 1}) session.Host().Press(points[finger], finger);
    RunFrame();
    session.Host().Release(points[0], 0);
    if (OneIn(2)) Wait(random.Value());
    session.Host().Release(points[1], 1);
}

void Monkey::Build() {
    LiftFingers();
    const auto card = AnyControl("Card");
    if (!card) return GetOn();
    // The finger lets go at the tile less the placement's drag offset, not on the tile itself.
    Drag(*card, AnyTile() - Service<World>().FindActive<TowerPlacement>()->DragOffset());
}

void Monkey::Trade() {
    const auto towers = Sight::Towers();
    if (towers.empty()) return;
    Tap(hands.PointOf(Sight::CellOf(*towers[random.Below(int(towers.size()))])));
    // Gives the tapped tower's buttons some frames to appear before one is looked for.
    Wait(random.Range(0, 0.5f));
    if (const auto button = AnyControl(OneIn(4) ? "Sell" : "Upgrade")) Tap(*button);
}

void Monkey::Shop() {
    // Each road is walked from left to right. The last name stands twice, for a second tap on such
    // a button. A step with no control to tap is skipped.
    static constexpr std::string_view kRoads[][4] = {{"RunesTab", "RuneCell", "RuneAction", "RuneAction"},
                                                     {"TalentsTab", "TalentCell", "TalentBuy", "TalentBuy"}};
    for (const std::string_view name : kRoads[random.Below(2)]) {
        if (const auto control = AnyControl(name)) Tap(*control);
        Wait(random.Range(0, 0.5f));
    }
}

void Monkey::Pinch() {
    const float width = float(Service<Device>().screenSize.x);
    const Vec2 spreads{random.Range(0, width), OneIn(8) ? 0 : random.Range(0, width)};
    session.Host().Pinch(AnyPoint(), spreads.x, spreads.y);
}

void Monkey::Flail() {
    WindowlessHost& host = session.Host();
    // Between 4 and 19 touches, each by a random finger: one that is up is pressed, one that is
    // down is moved or released.
    for (int touches = 4 + random.Below(16); touches > 0; --touches) {
        const int id = random.Below(kFingers);
        const Finger* finger = Service<Input>().FindFinger(id);
        if (!finger) {
            host.Press(AnyTarget(), id);
        } else if (OneIn(2)) {
            host.Move(AnyTarget(), id);
        } else {
            host.Release(finger->position, id);
        }
        // Without the wait the next touch falls into the same frame.
        if (!OneIn(3)) Wait(random.Range(0, 0.15f));
    }
    // One time in four the fingers stay as they are, and the next deed starts with them down.
    if (!OneIn(4)) LiftFingers();
}

void Monkey::Watch() {
    // Now and then for long enough that a stuck enemy is not shaken loose by the next tower.
    const double until = std::min(end, Sight::Now() + (OneIn(40) ? 90 : random.Range(0, 3)));
    while (Sight::Now() < until) {
        Wait(1);
        if (GameplayPause::IsPaused() || !Sight::IsInMatch()) GetOn();
    }
}

void Monkey::ChangeDevice() {
    session.Host().frameTime = 1 / kFrameRates[random.Below(int(std::size(kFrameRates)))];
    if (OneIn(2)) Service<Device>().screenSize = kScreenSizes[random.Below(int(std::size(kScreenSizes)))];
}

void Monkey::Wait(float seconds) {
    // Runs whole frames, so it may overshoot by part of one. Once `end` has passed it runs none.
    for (const double until = std::min(end, Sight::Now() + seconds); Sight::Now() < until;) RunFrame();
}

void Monkey::RunFrame() {
    // At 60 frames a second this gives 1/120 to 1/40 of a second. About one frame in a hundred
    // lasts no time at all, and about as many last a full second.
    const float usual = session.Host().frameTime * random.Range(0.5f, 1.5f);
    Service<World>().RunFrame(OneIn(100) ? 0 : OneIn(100) ? 1 : usual);
}

void Monkey::Tap(Vec2 point) {
    session.Host().Press(point);
    // With no frames drawn, press and release reach the game within one frame.
    for (int frames = random.Below(4); frames > 0; --frames) RunFrame();
    session.Host().Release(point);
    RunFrame();
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    WindowlessHost& host = session.Host();
    host.Press(from);
    // One to eight steps: with four, the finger passes 0.25, 0.5 and 0.75 of the way, and with one
    // it jumps straight to the end.
    for (int step = 1, steps = 1 + random.Below(8); step <= steps; ++step) {
        RunFrame();
        host.Move(glm::mix(from, to, float(step) / float(steps)));
    }
    if (!OneIn(8)) Wait(random.Range(0.05f, 0.3f));
    // Now and then a second finger taps elsewhere while the first still holds.
    if (OneIn(10)) {
        const Vec2 other = AnyTarget();
        host.Press(other, 1);
        Wait(random.Range(0, 0.1f));
        host.Release(other, 1);
        Wait(random.Range(0, 0.1f));
    }
    // When time has run out the finger is left down.
    if (Sight::Now() < end) host.Release(to);
}

void Monkey::LiftFingers() {
    // Those that were pressed since the last frame are not down yet.
    RunFrame();
    for (const Finger& finger : Service<Input>().Fingers()) session.Host().Release(finger.position, finger.id);
}

std::optional<Vec2> Monkey::AnyControl(std::string_view prefix) {
    auto controls = Service<World>().FindAllActive<ui::Control>();
    random.Shuffle(controls);
    for (const ui::Control* control : controls) {
        const std::string& name = control->Object().name;
        // An empty prefix fits every name. The ways out are compared by their full names, and each
        // is passed over eleven times in twelve, so the result may be empty even though one could
        // be tapped.
        if (!name.starts_with(prefix) || (std::ranges::count(kWaysOut, name) > 0 && !OneIn(12))) continue;
        if (Service<ui::Screen>().CanTap(control->Element())) return control->Element().ScreenCentre();
    }
    return std::nullopt;
}

Vec2 Monkey::AnyTile() {
    const Vec2i size = Sight::CurrentArena(session.content).map.size;
    // Any cell of the map, whether or not something can be built there.
    return hands.PointOf({random.Below(size.x), random.Below(size.y)});
}

Vec2 Monkey::AnyPoint() {
    // A mouse that is held down may leave the window.
    return Vec2{Service<Device>().screenSize} * Vec2{random.Range(-0.1f, 1.1f), random.Range(-0.1f, 1.1f)};
}

Vec2 Monkey::AnyTarget() {
    if (OneIn(5)) return AnyPoint();
    // In a match this makes 20% points, 40% tiles and 40% controls; elsewhere 80% are controls.
    return OneIn(2) && Sight::IsInMatch() ? AnyTile() : AnyControl().value_or(AnyPoint());
}

}  // namespace Playtest
