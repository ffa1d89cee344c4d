/*
 * Draws a slab as shapes laid over one another from back to front, so that what stays uncovered of
 * the outline and the lip becomes the rim and the bottom edge.
 */
#include "platform/ui/Panel.h"

namespace ui {

namespace {

constexpr Vec2 kShadowOffset{0, -5};
constexpr float kShadowBlur = 8;
constexpr float kGlossMargin = 3;
constexpr float kTallestGloss = 34;

}  // namespace

void DrawPanel(Painter& painter, const Box& box, const PanelStyle& style) {
    painter.DrawShape(box.Moved(kShadowOffset), style.radius, style.shadow, kShadowBlur);
    if (style.outline > 0) painter.DrawShape(box, style.radius, style.outlineColor);

    const Box inner = box.Inset(style.outline);
    // Less by the outline's width, so that both curves share a centre: 10 with an outline of 3
    // gives 7.
    const float radius = std::max(style.radius - style.outline, 0.0f);
    if (style.lip > 0) {
        // Only as tall as it takes to show under the face's corners.
        const float top = std::min(inner.Min().y + style.lip + 2 * radius, inner.Max().y);
        painter.DrawShape(Box::Between(inner.Min(), {inner.Max().x, top}), radius, style.lipColor);
    }
    const Box face = Box::Between(inner.Min() + Vec2{0, style.lip}, inner.Max());
    painter.DrawShape(face, radius, style.fill, style.blur);

    const Box lit = face.Inset(kGlossMargin);
    // Half the lit height, up to 34: 20 of 40, but 34 of 94.
    const Box gloss = Box::Between({lit.Min().x, lit.Max().y - std::min(lit.size.y / 2, kTallestGloss)}, lit.Max());
    painter.DrawShape(gloss, radius - kGlossMargin, {style.gloss, style.gloss.WithAlpha(style.gloss.a / 4)});
}

}  // namespace ui
