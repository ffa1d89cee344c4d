/*
 * Turns SDL's mouse, wheel and touch events into reports to `Input`, in game pixels counted from
 * the bottom left. A position first becomes a share of the window and then goes through the layout
 * from `WindowLayout::Fit`. `Handle` only gathers the wheel's notches; `AdvancePinch` spends them
 * over the following frames as two fingers that move apart or together.
 */
#include "platform/host/WindowTouches.h"

#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

#include <SDL.h>

namespace {

// Touches get ids from 0 upwards, so the negative ones cannot collide with them.
constexpr int kMouseFinger = -1, kLeftPinchFinger = -2, kRightPinchFinger = -3;
// One notch makes the spread 1.15 times as wide, and one the other way divides it by as much.
constexpr float kSpreadPerNotch = 1.15f;
/// The share of the waiting notches that each frame acts out, so that the zoom glides.
constexpr float kPinchEasing = 0.3f;

}  // namespace

WindowLayout WindowLayout::Fit(Vec2i windowSize, Vec2i pixelSize) {
    // As wide as the interface's shortest shape, which is wider than 9:16; as tall as 9:21.
    constexpr Vec2 kWidest{ui::Canvas::kReferenceSize.x, ui::Canvas::kLeastHeight};
    const int widest = int(std::ceil(float(pixelSize.y) * kWidest.x / kWidest.y));
    // A window of 1920 by 1080 pixels gives a screen of 729 by 1080 with its corner at (595, 0);
    // one of 540 by 1400 gives 540 by 1260 at (0, 70).
    const Vec2i screen = glm::max(glm::min(pixelSize, {widest, pixelSize.x * 21 / 9}), 1);
    return {windowSize, pixelSize, (pixelSize - screen) / 2, screen};
}

void WindowTouches::Handle(const SDL_Event& event, const WindowLayout& layout) {
    Input& input = Service<Input>();
    const auto at = [&](int x, int y) { return layout.ToScreen(Vec2{x, y} / Vec2{layout.windowSize}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(kMouseFinger, at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(kMouseFinger, at(event.button.x, event.button.y));
            break;
        // Motion is passed on with no button down as well, since `Input` drops the moves of a
        // finger that is not down.
        case SDL_MOUSEMOTION: input.Move(kMouseFinger, at(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            // Notches count only while the wheel's own pinch is under way or no finger is down, so
            // that a pinch does not start in the middle of a touch.
            if (pinchReach || input.Fingers().empty()) notches += event.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event, layout); break;
    }
}

void WindowTouches::HandleFinger(const SDL_Event& event, const WindowLayout& layout) {
    // A laptop's touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::ranges::find(fingers, std::optional<std::int64_t>{event.tfinger.fingerId});
    if (slot == fingers.end()) {
        // A finger can be unknown here after `ReleaseAll` forgot it; it stays ignored until it
        // comes down again.
        if (event.type != SDL_FINGERDOWN) return;
        // The first free place is used again, while the other fingers keep theirs: if finger 0 of
        // two lifts, the next to come down is 0 and the other is still 1.
        slot = std::ranges::find(fingers, std::optional<std::int64_t>{});
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = event.tfinger.fingerId;
    }

    Input& input = Service<Input>();
    const auto id = int(slot - fingers.begin());
    const Vec2 position = layout.ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) return input.Press(id, position);
    if (event.type == SDL_FINGERMOTION) return input.Move(id, position);
    input.Release(id, position);
    slot->reset();
}

void WindowTouches::AdvancePinch(Vec2i screenSize) {
    // The fingers come down beyond the sides of the screen, where they can neither press nor tap anything.
    const auto report = [&](auto change) {
        const Vec2 centre = Vec2{screenSize} / 2.0f, reach{*pinchReach, 0};
        (Service<Input>().*change)(kLeftPinchFinger, centre - reach);
        (Service<Input>().*change)(kRightPinchFinger, centre + reach);
    };
    // A single notch shrinks to 0.7, 0.49 and so on, and is under the threshold after 11 moves;
    // the frame after that releases the fingers. The small rest stays in `notches`.
    const bool isTurning = std::abs(notches) > 0.02f;
    if (isTurning && !pinchReach) {
        pinchReach = float(screenSize.x) * 4;
        report(&Input::Press);
    } else if (isTurning) {
        const float step = notches * kPinchEasing;
        notches -= step;
        // The lower bound keeps the fingers off the screen: at a width of 540 the reach is at
        // least 324, which puts them at -54 and 594.
        pinchReach = std::clamp(*pinchReach * std::pow(kSpreadPerNotch, step), float(screenSize.x) * 0.6f,
                                float(screenSize.x) * 30);
        report(&Input::Move);
    } else if (pinchReach) {
        report(&Input::Release);
        pinchReach.reset();
    }
}

void WindowTouches::ReleaseAll() {
    Input& input = Service<Input>();
    // `Release` only queues a report, so the list does not change while it is walked.
    for (const Finger& finger : input.Fingers()) input.Release(finger.id, finger.position);
    *this = {};
}
