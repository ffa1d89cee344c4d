#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/Rect.h"

namespace ui {

struct FlightSettings {
    Sprite sprite;
    float seconds = 0.7f;
    /// Where it heads before the target draws it in, from its start, in canvas units.
    Vec2 toss{0, 70};
    /// The colour of the sparks behind it; clear for none.
    Color trail = kClear;
};

/// A picture that pops up at a point of the screen, arcs to another element and reports its arrival.
/// It is seen only in flight, and takes no notice of where its object stands.
class FlyingParticle final : public Rect {
public:
    FlyingParticle(Placement where, FlightSettings inSettings) : Rect(where), settings(std::move(inSettings)) {}

    /// Raised once for each flight that is not stopped.
    Signal<> arrived;

    /// It follows the target if that moves, and flies to where it last was if it goes.
    void Play(Vec2 fromScreenPoint, const Rect& inTarget);
    void Stop();

private:
    void OnDisable() override;
    void OnAdvance(float deltaTime) override;
    void Paint(Painter& painter, const Pose& pose) override;
    Vec2 ScreenPointAt(float time) const;

    FlightSettings settings;
    Handle<const Rect> target;
    Vec2 from{0}, to{0};
    float progress = 0;
    bool flying = false;
};

}  // namespace ui
