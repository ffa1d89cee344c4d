/*
 * Draws a track with a fill that glides to its value. SetValue sets the goal and starts the phase,
 * and OnAdvance brings shown closer until the two are equal. Paint fills up to the smaller of
 * them, so a loss leaves the trail in view between.
 */
#include "platform/ui/ProgressBar.h"

namespace ui {

namespace {

/// A share of nothing, which is not a number, counts as empty.
float WithinBar(float share) { return share > 0 ? std::min(share, 1.0f) : 0; }

}  // namespace

void ProgressBar::SetValue(float newValue) {
    if (style.seconds <= 0) return JumpTo(newValue);
    value = WithinBar(newValue);
    SetPhase(Phase::Tweens, true);
}

void ProgressBar::JumpTo(float newValue) { shown = value = WithinBar(newValue); }

void ProgressBar::OnAdvance(float deltaTime) {
    const float step = deltaTime / style.seconds;
    // Moves by at most one step and lands exactly on the value: with a step of 0.05, 0.5 on its
    // way to 0.2 becomes 0.45.
    shown = std::clamp(value, shown - step, shown + step);
    if (shown == value) SetPhase(Phase::Tweens, false);
}

void ProgressBar::Paint(Painter& painter, const Pose& pose) {
    DrawPanel(painter, pose.Area(), style.track);
    const Box inner = pose.Area().Inset(style.padding);
    const auto filledTo = [&](float share) {
        return Box::Between(inner.Min(), inner.Min() + inner.size * Vec2{share, 1});
    };
    if (shown > value) painter.DrawShape(filledTo(shown), style.fill.radius, style.trail);
    DrawPanel(painter, filledTo(std::min(shown, value)), style.fill);
}

}  // namespace ui
