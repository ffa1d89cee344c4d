/*
 * Turns requests from `FloatingTexts` into labels that rise and fade. `Show` either adds the value
 * to a young number nearby or restarts the next label in the channel's ring; `OnAdvance` then
 * moves `progress` from 0 to 1 and derives place, scale and opacity from it afresh. Joining,
 * making room and drawing need the main camera and are skipped without one, though numbers still
 * age and expire.
 */
#include "platform/ui/FloatingNumbers.h"

#include "platform/animation/FeedbackSteps.h"
#include "platform/core/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/visual/Camera.h"

namespace ui {

namespace {

constexpr int kNumbersPerChannel = 20;
constexpr float kSeconds = 0.7f;
/// In canvas units.
constexpr float kRise = 38, kWidestDrift = 16;
/// Shares of a number's life.
constexpr float kPopTime = 0.2f, kFadeTime = 0.3f;
/// A number joins one of its channel that is younger than this share of a life, and this near, in canvas units.
/// By then the older one has risen clear of where the next one pops up.
constexpr float kJoinsUntil = 0.5f, kJoinDistance = 24;
/// A number that would pop up on one it does not join, of either channel, moves aside by this much.
constexpr Vec2 kRoom{36, 18};

}  // namespace

void FloatingNumbers::OnWake() {
    for (const TextStyle& style : styles) {
        Channel& channel = channels.emplace_back();
        for (int i = 0; i < kNumbersPerChannel; ++i) {
            // All labels are made here, hidden, and reused; `IsVisible` is what marks a number as
            // in use.
            auto& label = AddChild<Label>("Number", Centred({6 * style.size, style.size}), style);
            label.SetVisible(false);
            channel.numbers.push_back({&label});
        }
    }
    Service<FloatingTexts>().requested.Add(Bind(*this, &FloatingNumbers::Show));
    SetPhase(Phase::Particles, true);
}

void FloatingNumbers::Show(int channelIndex, Vec3 worldPoint, float value) {
    if (channelIndex < 0 || channelIndex >= std::ssize(channels)) return;
    Channel& channel = channels[channelIndex];
    if (Number* joined = Joined(channel, worldPoint)) {
        joined->value += value;
        // The joined number keeps its progress, so steady hits do not prolong it: 0.35 seconds
        // after it appeared, the next hit starts a new one.
        return SetText(*joined);
    }
    // `exchange` yields the current slot and stores the following one, 19 wrapping to 0. Slots are
    // taken in turn and live equally long, so this one is the oldest.
    Number& number = channel.numbers[std::exchange(channel.next, (channel.next + 1) % channel.numbers.size())];
    // Leaving out `shift` resets it to 0, which `MakeRoom` relies on when it works out the
    // starting point.
    number = {number.label, worldPoint, random.Range(-kWidestDrift, kWidestDrift), 0, value};
    MakeRoom(number);
    SetText(number);
    number.label->SetVisible(true);
    // Transparent until the first advance places it, or it would flash where the label was last
    // used.
    number.label->SetOpacity(0);
}

FloatingNumbers::Number* FloatingNumbers::Joined(Channel& channel, Vec3 worldPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Vec2 screenPoint{camera->WorldToScreenPoint(worldPoint)};
    const float reach = kJoinDistance * Canvas::PixelsPerUnit();
    for (Number& number : channel.numbers) {
        if (!number.label->IsVisible() || number.progress >= kJoinsUntil) continue;
        // Compares the projected world points, without rise, drift or shift.
        if (glm::distance(Vec2{camera->WorldToScreenPoint(number.worldPoint)}, screenPoint) < reach) return &number;
    }
    return nullptr;
}

void FloatingNumbers::MakeRoom(Number& number) const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 start = ScreenPointOf(number, *camera);
    const float unit = Canvas::PixelsPerUnit();
    for (const Channel& channel : channels) {
        for (const Number& other : channel.numbers) {
            if (&other == &number || !other.label->IsVisible()) continue;
            const Vec2 apart = (start - ScreenPointOf(other, *camera)) / unit;
            // Numbers collide only when they are near on both axes.
            if (std::abs(apart.x) >= kRoom.x || std::abs(apart.y) >= kRoom.y) continue;
            // The other's shift is added so that the step counts from where that one stands:
            // beside a number shifted by 36, a new one goes to 72 or 0. The first collision found
            // decides.
            number.shift = (apart.x < 0 ? -1.0f : 1.0f) * kRoom.x + other.shift;
            return;
        }
    }
}

Vec2 FloatingNumbers::ScreenPointOf(const Number& number, const Camera& camera) {
    const Vec2 flight = Vec2{number.drift, kRise} * Eased(Ease::OutCubic, Clamp01(number.progress));
    return Vec2{camera.WorldToScreenPoint(number.worldPoint)} +
           (flight + Vec2{number.shift, 0}) * Canvas::PixelsPerUnit();
}

void FloatingNumbers::SetText(Number& number) {
    // A graze still counts for something.
    number.label->Format("{:.0f}", number.value > 0 ? std::max(number.value, 1.0f) : 0);
}

void FloatingNumbers::OnAdvance(float deltaTime) {
    for (Channel& channel : channels) {
        for (Number& number : channel.numbers) {
            if (!number.label->IsVisible()) continue;
            number.progress += deltaTime / kSeconds;
            number.label->SetVisible(number.progress < 1);
            Animate(number);
        }
    }
}

void FloatingNumbers::Animate(const Number& number) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Label& label = *number.label;
    label.MoveToScreenPoint(ScreenPointOf(number, *camera));
    // Reaches full size after 0.2 of the life, 0.14 seconds.
    label.Object().SetLocalScale(Vec3{Eased(Ease::OutBack, Clamp01(number.progress / kPopTime))});
    // Stays opaque until progress 0.7, then fades: at 0.85 the opacity is 0.15 / 0.3 = 0.5.
    label.SetOpacity(Clamp01((1 - number.progress) / kFadeTime));
}

}  // namespace ui
