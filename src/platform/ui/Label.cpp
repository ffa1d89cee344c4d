/*
 * Draws a tagged text and lays it out again only when needed. SetText and SetFontSize clear
 * setFor, which makes the next Paint set the lines for the pose's size. Letters without a colour
 * tag read the style as they are drawn, so SetColor needs no new layout.
 */
#include "platform/ui/Label.h"

namespace ui {

namespace {

// In font sizes; the sprite's advance of 1.32 leaves 0.085 free on either side.
constexpr float kSpriteSize = 1.15f;

}  // namespace

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    setFor.reset();
}

void Label::Paint(Painter& painter, const Pose& pose) {
    if (std::exchange(setFor, pose.size) != pose.size) lines.Set(text, style, pose.size, painter.Font());

    // All outlines go first, so that none cuts into the letter before it.
    for (const RichText::Glyph& glyph : lines.Glyphs()) {
        if (glyph.sprite || style.outline <= 0) continue;
        const auto drawOutline = [&](float drop) {
            painter.DrawLetter(glyph.letter, glyph.pen - Vec2{0, drop * glyph.size}, glyph.size, style.outlineColor,
                               style.outline * glyph.size);
        };
        drawOutline(0);
        if (style.drop > 0) drawOutline(style.drop);
    }
    for (const RichText::Glyph& glyph : lines.Glyphs()) {
        if (glyph.sprite) {
            // Half the advance along, and half a capital up from the baseline.
            const Vec2 middle = glyph.pen + Vec2{glyph.advance, glyph.size * painter.Font().CapHeight()} / 2.0f;
            painter.DrawPicture(glyph.sprite, {middle, Vec2{glyph.size * kSpriteSize}}, kWhite);
        } else {
            painter.DrawLetter(glyph.letter, glyph.pen, glyph.size, glyph.color ? *glyph.color : style.color);
        }
    }
}

}  // namespace ui
