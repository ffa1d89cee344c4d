#pragma once

#include "platform/ui/Painter.h"

#include <string_view>
#include <vector>

namespace ui {

struct TextStyle {
    float size = 20;
    Gradient color;
    Vec2 align = kCentre;
    /// Breaks lines between words. Wrapped or not, a text that is too large for its box shrinks to fit.
    bool wraps = false;
    /// The outline's width and how far its copy drops below the letters, as shares of the font size.
    float outline = 0, drop = 0;
    Color outlineColor = kBlack;
    /// What `<sprite=0>`, `<sprite=1>` and so on stand for.
    std::vector<Sprite> sprites;
};

/// UTF-8 text with tags, set in a box. The tags are `<size=50>..</size>`, `<color=#rrggbb>..</color>` and
/// `<sprite=coin>` or `<sprite=0>`; anything else in angle brackets is ordinary text.
class RichText {
public:
    /// A letter, or a sprite in a letter's place.
    struct Glyph {
        char32_t letter = 0;
        Sprite sprite;
        float size = 0;
        /// Set inside a colour tag.
        std::optional<Color> color;
        /// On the baseline, from the centre of the box.
        Vec2 pen{0};
        float advance = 0;
    };

    /// Reuses its memory: setting a text no longer than an earlier one allocates nothing.
    void Set(std::string_view text, const TextStyle& style, Vec2 boxSize, FontMetrics& font);
    const std::vector<Glyph>& Glyphs() const { return glyphs; }

private:
    void Parse(std::string_view text, const TextStyle& style);
    void Measure(FontMetrics& font);
    /// One past the last glyph of the line that begins at `first`.
    std::size_t LineEnd(std::size_t first, float width) const;
    /// Sets the lines downward from y = 0, each aligned about x = 0, and returns the size that they take.
    Vec2 SetLines(float width, float alignX, float capHeight);

    std::vector<Glyph> glyphs;
};

}  // namespace ui
