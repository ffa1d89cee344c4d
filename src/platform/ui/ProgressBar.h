#pragma once

#include "platform/ui/Panel.h"

namespace ui {

struct BarStyle {
    PanelStyle track, fill;
    /// Between the track's edge and the fill.
    float padding = 2;
    /// Shows for a moment what has just been lost.
    Color trail = kClear;
    /// How long the picture takes to catch up with a change over the whole bar; 0 is at once.
    float seconds = 0;
};

/// A bar that fills from the left: progress, experience, health. It is one element and costs nothing at rest.
class ProgressBar final : public Rect {
public:
    ProgressBar(Placement where, const BarStyle& inStyle, float inValue = 0)
        : Rect(where), style(inStyle), value(inValue), shown(inValue) {}

    BarStyle style;

    float Value() const { return value; }
    /// Held within 0 to 1.
    void SetValue(float newValue);
    /// The same without the glide, for a bar that is put to a new use.
    void JumpTo(float newValue);

private:
    void Paint(Painter& painter, const Pose& pose) override;
    void OnAdvance(float deltaTime) override;

    float value;
    float shown;
};

}  // namespace ui
