/*
 * Draws a frame, the progress in colour and, in white, the part lost lately, which shrinks toward
 * the progress with time.
 */
#include "platform/visual/WorldBar.h"

#include "platform/scene/World.h"
#include "platform/visual/DrawList.h"

namespace {

constexpr float kLingerSeconds = 0.45f;
constexpr float kBorder = 0.14f;
constexpr Color kFrame = Color::Hex(0x1d1a2e, 0.9f);

}  // namespace

void WorldBar::SetProgress(float value) {
    // Must come before the two lines below, which change what Lingering returns. A second loss
    // thus goes on from the white still showing.
    lingersFrom = Lingering();
    changedAt = Service<World>().Time();
    progress = Clamp01(value);
}

void WorldBar::ResetProgress(float value) { progress = lingersFrom = Clamp01(value); }

float WorldBar::Lingering() const {
    const float t = Clamp01(float(Service<World>().Time() - changedAt) / kLingerSeconds);
    // After a fall from 1 to 0.4, halfway through, t * t is 0.25 and the white reaches 0.85. A
    // rise shows no white, as progress is then the greater.
    return std::max(progress, std::lerp(lingersFrom, progress, t * t));
}

void WorldBar::Draw(DrawList& list) const {
    Overlay& overlay = list.Layer(OverlayLayer::OnTop);
    const Vec3 right = list.Right(), up = list.Up(), centre = Position();
    const Vec2 half = look.size / 2.0f;
    const auto fill = [&](float from, float to, Color color) {
        if (to <= from) return;
        overlay.Quad(centre + right * (half.x * (from + to - 1)), right * (half.x * (to - from)), up * half.y,
                     {color * material.tint});
    };
    overlay.Quad(centre, right * (half.x + kBorder), up * (half.y + kBorder), {kFrame * material.tint});
    fill(0, progress, look.fill);
    fill(progress, Lingering(), kWhite);
}
