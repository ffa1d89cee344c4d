#pragma once

#include "platform/ui/Rect.h"

namespace ui {

/// The look of a rounded slab. A part of size 0 or without alpha is left out.
struct PanelStyle {
    Gradient fill;
    float radius = 0;
    /// Inside the element's rectangle. It shows through a fill that is not opaque.
    float outline = 0;
    Color outlineColor = kBlack;
    /// The darker edge along the bottom that gives the slab its thickness.
    float lip = 0;
    Color lipColor = kBlack;
    /// A light band across the upper half.
    Color gloss = kClear;
    /// Falls below the element.
    Color shadow = kClear;
    /// Softens the fill's edge, for glows.
    float blur = 0;
};

void DrawPanel(Painter& painter, const Box& box, const PanelStyle& style);

/// A rounded slab, a plain colour, a gradient or a glow.
class Panel final : public Rect {
public:
    Panel(Placement where, const PanelStyle& inStyle) : Rect(where), style(inStyle) {}

    PanelStyle style;

private:
    void Paint(Painter& painter, const Pose& pose) override { DrawPanel(painter, pose.Area(), style); }
};

}  // namespace ui
