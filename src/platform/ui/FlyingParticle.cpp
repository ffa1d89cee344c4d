/*
 * Flies a picture from a screen point to an element, with sparks behind it. Play sets both ends in
 * screen pixels and starts the phase, and OnAdvance then carries progress from 0 to 1. Paint draws
 * the picture and its sparks where ScreenPointAt puts them for that share of the flight.
 */
#include "platform/ui/FlyingParticle.h"

#include "platform/core/Curve.h"
#include "platform/ui/Canvas.h"

namespace ui {

namespace {

constexpr int kSparks = 5;
/// These two are shares of the flight.
constexpr float kSparkLag = 0.018f;
constexpr float kPopTime = 0.2f;

}  // namespace

void FlyingParticle::Play(Vec2 fromScreenPoint, const Rect& inTarget) {
    target = inTarget;
    from = fromScreenPoint;
    to = inTarget.ScreenCentre();
    progress = 0;
    flying = true;
    SetPhase(Phase::Particles, true);
}

void FlyingParticle::Stop() {
    flying = false;
    SetPhase(Phase::Particles, false);
}

void FlyingParticle::OnDisable() {
    Rect::OnDisable();
    Stop();
}

void FlyingParticle::OnAdvance(float deltaTime) {
    if (target) to = target->ScreenCentre();
    progress += deltaTime / settings.seconds;
    if (progress < 1) return;
    // Stopped before the signal, so that a listener may call Play again at once.
    Stop();
    arrived.Raise();
}

Vec2 FlyingParticle::ScreenPointAt(float time) const {
    const Vec2 tossed = from + settings.toss * Canvas::PixelsPerUnit() * Eased(Ease::OutCubic, time);
    // The cube keeps the target's pull weak at first: 0.125 at half time, 1 at the end.
    return glm::mix(tossed, to, time * time * time);
}

void FlyingParticle::Paint(Painter& painter, const Pose& pose) {
    if (!flying) return;
    Pose moved = pose;
    moved.centre = Vec2{0};
    painter.SetPose(moved);
    for (int spark = kSparks; spark > 0; --spark) {
        const float fade = 1 - float(spark) / (kSparks + 1);
        // With the pose's centre at 0, dividing by the scale turns pixels into its units.
        const Vec2 point = ScreenPointAt(Clamp01(progress - float(spark) * kSparkLag)) / pose.Scale();
        const Box box{point, pose.size * fade * 0.6f};
        painter.DrawShape(box, box.size.x, settings.trail.WithAlpha(settings.trail.a * fade), box.size.x / 2);
    }
    moved.centre = ScreenPointAt(progress);
    moved.axes *= Eased(Ease::OutBack, Clamp01(progress / kPopTime));
    painter.SetPose(moved);
    painter.DrawPicture(settings.sprite, pose.Area(), kWhite);
}

}  // namespace ui
