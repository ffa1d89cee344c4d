/*
 * Keeps the list of fingers that are down and tells the interface and the game about them. Host
 * calls only append to `reports`. The world's `inputDue` signal runs `Dispatch`, which applies
 * them in order, raises `gesture` if a finger is left, and then brings each `lastPosition` up to
 * date.
 */
#include "platform/input/Input.h"

#include "platform/scene/World.h"

namespace {

Vec2 Centre(std::span<const Finger> fingers, Vec2 Finger::*point) {
    Vec2 sum{0};
    for (const Finger& finger : fingers) sum += finger.*point;
    return fingers.empty() ? sum : sum / float(fingers.size());
}

// The sum of the distances to the centre: 200 for two fingers 200 pixels apart, and 0 for a single
// one.
float Spread(std::span<const Finger> fingers, Vec2 Finger::*point) {
    const Vec2 centre = Centre(fingers, point);
    float sum = 0;
    for (const Finger& finger : fingers) sum += glm::distance(finger.*point, centre);
    return sum;
}

}  // namespace

float PinchScale(std::span<const Finger> fingers) {
    const float before = Spread(fingers, &Finger::lastPosition);
    // Two fingers that go from 200 to 300 pixels apart give 1.5. Without a spread before there is
    // nothing to divide by.
    return before > 0 ? Spread(fingers, &Finger::position) / before : 1;
}

Vec2 ScreenDelta(std::span<const Finger> fingers) {
    return Centre(fingers, &Finger::position) - Centre(fingers, &Finger::lastPosition);
}

// The world must be provided before this is made.
Input::Input() { Service<World>().inputDue.Add(Bind(*this, &Input::Dispatch)); }

const Finger* Input::FindFinger(int id) const {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

void Input::Press(int id, Vec2 position) { reports.push_back({Change::Press, id, position}); }

void Input::Move(int id, Vec2 position) { reports.push_back({Change::Move, id, position}); }

void Input::Release(int id, Vec2 position) { reports.push_back({Change::Release, id, position}); }

void Input::Dispatch() {
    for (const Report& report : reports) Apply(report);
    reports.clear();
    if (!fingers.empty()) gesture.Raise(fingers);
    // This comes after the callbacks, because `PinchScale` and `ScreenDelta` compare the two
    // positions and would find no change otherwise.
    for (Finger& finger : fingers) finger.lastPosition = finger.position;
}

void Input::Apply(const Report& report) {
    auto finger = std::ranges::find(fingers, report.id, &Finger::id);
    // A press of a finger that is down, or news of one that is not, is a device's hiccup.
    if ((finger == fingers.end()) != (report.change == Change::Press)) return;
    if (report.change == Change::Press) {
        // The list is still without the new finger when `fingers.empty()` is asked, so only a
        // press with no other finger down is primary. A second finger does not take over when the
        // first lifts. The insertion may move the list, so the iterator is taken anew.
        finger =
            fingers.insert(finger, {report.id, report.position, report.position, report.position, fingers.empty()});
    }
    finger->position = report.position;
    if (finger->isPrimary) pointer = report.position;

    switch (report.change) {
        case Change::Press:
            interfaceDown.Raise(*finger);
            fingerDown.Raise(*finger);
            break;
        case Change::Move: interfaceMoved.Raise(*finger); break;
        case Change::Release:
            interfaceUp.Raise(*finger);
            fingerUp.Raise(*finger);
            // Erased only after both signals, so their handlers can still find the finger.
            fingers.erase(finger);
            break;
    }
}
