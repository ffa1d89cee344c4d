/*
 * Turns a tagged text into placed glyphs that fit a box. Parse makes the glyphs, Measure gives
 * them their advances at full size, and SetLines breaks them into lines, as often as Set needs to
 * find a scale that fits. It can run again because it works out the pens afresh from unscaled
 * advances. Set applies the scale to the glyphs once, at the end.
 */
#include "platform/ui/RichText.h"

#include <bit>
#include <charconv>
#include <limits>
#include <span>

namespace ui {

namespace {

constexpr float kSpriteAdvance = 1.32f;
constexpr float kLineGap = 0.5f;
constexpr float kShrinkStep = 0.93f;
// Together these steps end at about 0.42 of the wanted size.
constexpr int kMostShrinkSteps = 12;

/// Takes one letter off the front. A broken sequence gives a question mark.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    // The length is 1 for a stray trailing byte, and a text may be cut off in mid-letter.
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : U'?';
    }
    // Drops the length bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t letter = lead & (0xff >> length);
    for (const char next : text.substr(1, length - 1)) letter = letter << 6 | (next & 0x3f);
    text.remove_prefix(length);
    return letter;
}

std::optional<unsigned> ParseNumber(std::string_view text) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

/// An icon's name becomes part of a path, and some texts come from stored files.
bool IsSpriteName(std::string_view text) { return text.find_first_of("/\\") == text.npos; }

/// Changes the glyph that comes next. False when the tag is none of ours.
bool ApplyTag(std::string_view tag, const TextStyle& style, RichText::Glyph& next) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const std::optional<unsigned> number = ParseNumber(value);
    if (tag.starts_with("size=") && number) {
        next.size = float(*number);
    } else if (tag == "/size") {
        next.size = style.size;
    } else if (tag.starts_with("color=") && Color::Parse(value)) {
        next.color = Color::Parse(value);
    } else if (tag == "/color") {
        next.color.reset();
    } else if (tag.starts_with("sprite=") && (number ? *number < style.sprites.size() : IsSpriteName(value))) {
        next.sprite.name = number ? std::string_view{style.sprites[*number].name} : value;
    } else {
        return false;
    }
    return true;
}

}  // namespace

void RichText::Set(std::string_view text, const TextStyle& style, Vec2 boxSize, FontMetrics& font) {
    Parse(text, style);
    Measure(font);

    // Smaller letters are the same as a wider box, so only the winning scale is ever applied.
    const float width = style.wraps ? boxSize.x : std::numeric_limits<float>::infinity();
    float scale = 1;
    Vec2 used = SetLines(width, style.align.x, font.CapHeight());
    for (int step = 0; style.wraps && used.y * scale > boxSize.y && step < kMostShrinkSteps; ++step) {
        scale *= kShrinkStep;
        // At a scale of 0.93, a box 100 wide takes lines of 107.5 at full size.
        used = SetLines(width / scale, style.align.x, font.CapHeight());
    }
    // Wrapping never splits a long word, and unwrapped text has not been shrunk yet: 150 in 100
    // gives 0.67.
    if (used.x * scale > boxSize.x) scale = std::max(boxSize.x, 0.0f) / used.x;

    // The pens hang down from y = 0, so a centred block 40 high is lifted by 20.
    const Vec2 origin = (style.align - kCentre) * boxSize + Vec2{0, (1 - style.align.y) * used.y * scale};
    for (Glyph& glyph : glyphs) {
        glyph.pen = origin + glyph.pen * scale;
        glyph.size *= scale;
        glyph.advance *= scale;
    }
}

void RichText::Parse(std::string_view text, const TextStyle& style) {
    glyphs.clear();
    Glyph next{.size = style.size};
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && ApplyTag(text.substr(1, close - 1), style, next)) {
            text.remove_prefix(close + 1);
            // Only a sprite tag makes a glyph of its own; the others wait for the next letter.
            if (!next.sprite) continue;
        } else {
            next.letter = TakeLetter(text);
        }
        glyphs.push_back(next);
        next = {.size = next.size, .color = next.color};
    }
}

void RichText::Measure(FontMetrics& font) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Glyph& glyph = glyphs[i];
        if (glyph.letter == '\n') continue;
        const char32_t following = i + 1 < glyphs.size() ? glyphs[i + 1].letter : 0;
        glyph.advance = glyph.size * (glyph.sprite ? kSpriteAdvance : font.Advance(glyph.letter));
        // Kerning goes into the advance, so that later steps need only add advances up.
        if (glyph.letter && following) glyph.advance += glyph.size * font.Kerning(glyph.letter, following);
    }
}

// Returns the index after the line's last glyph, which is always beyond first, or SetLines would
// not move on. In a width of 100, four letters of 20, a space of 10 and another letter of 20 leave
// -10, so the line ends after the space.
std::size_t RichText::LineEnd(std::size_t first, float width) const {
    std::size_t afterSpace = first;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        if (glyphs[i].letter == '\n') return i + 1;
        width -= glyphs[i].advance;
        if (glyphs[i].letter == ' ') {
            afterSpace = i + 1;
        } else if (width < 0 && afterSpace > first) {
            return afterSpace;
        }
    }
    return glyphs.size();
}

Vec2 RichText::SetLines(float width, float alignX, float capHeight) {
    Vec2 used{0};
    for (std::size_t first = 0, end = 0; first < glyphs.size(); first = end) {
        end = LineEnd(first, width);
        const std::span<Glyph> line{glyphs.data() + first, end - first};
        float size = 0, pen = 0, inked = 0;
        for (Glyph& glyph : line) {
            glyph.pen.x = pen;
            pen += glyph.advance;
            size = std::max(size, glyph.size);
            // Spaces at the end of a line count neither for its width nor for its alignment.
            if (glyph.letter != ' ' && glyph.letter != '\n') inked = pen;
        }
        used.x = std::max(used.x, inked);
        // The first line takes only the height of its capitals: at size 20 with capitals of 0.7
        // that is 14, and each further line adds 24.
        used.y += size * (first == 0 ? capHeight : capHeight + kLineGap);
        for (Glyph& glyph : line) glyph.pen = {glyph.pen.x - alignX * inked, -used.y};
    }
    return used;
}

}  // namespace ui
