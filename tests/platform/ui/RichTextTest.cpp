/*
 * Lays short marked-up strings out through RichText, with a made-up font that makes widths easy to
 * reckon, and checks the glyphs that come out. Set builds a new font and layout for each call and
 * hands back a copy of the glyphs. Read turns those glyphs into one string again, so that a table
 * can compare tags, sprites and line breaks in one go.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

/// Every letter is a square of the font's size.
struct SquareFont final : FontMetrics {
    float Advance(char32_t) override { return 1; }
    float Kerning(char32_t, char32_t) override { return 0; }
    float CapHeight() override { return 1; }
};

// The default box is far wider than the short texts here at size 10, so nothing shrinks unless a
// test passes a smaller one. The sprite list holds one name, which makes 0 its only valid index.
std::vector<RichText::Glyph> Set(std::string_view text, Vec2 box = {1000, 1000}, bool wraps = false) {
    SquareFont font;
    RichText lines;
    lines.Set(text, {.size = 10, .wraps = wraps, .sprites = {{"coin"}}}, box, font);
    return lines.Glyphs();
}

/// The text as it would be read, with sprites in brackets and a bar where the baseline changes.
std::u32string Read(const std::vector<RichText::Glyph>& glyphs) {
    std::u32string text;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::string& sprite = glyphs[i].sprite.name;
        if (i > 0 && glyphs[i].pen.y != glyphs[i - 1].pen.y) text += U'|';
        text += sprite.empty() ? std::u32string{glyphs[i].letter}
                               : U'[' + std::u32string{sprite.begin(), sprite.end()} + U']';
    }
    return text;
}

TEST(RichText, TagsAreTakenOutAndAnythingElseIsText) {
    // <sprite=1> stays text because the list ends at index 0, while a sprite's name need not be in
    // the list. The cut euro sign leaves two stray bytes, and each reads as one question mark.
    const struct {
        std::string_view text;
        std::u32string read;
    } cases[] = {
        {"Wave <size=50>3</size>!", U"Wave 3!"},
        {"<sprite=0>5<sprite=gem><sprite=gem>", U"[coin]5[gem][gem]"},
        {"<sprite=1><size=big><color=red><b>", U"<sprite=1><size=big><color=red><b>"},
        {"<sprite=../gem>", U"<sprite=../gem>"},
        {"1 < 2 <size=20>x", U"1 < 2 x"},
        {"2×€", U"2×€"},
        {"cut\xe2\x82", U"cut??"},
    };
    for (const auto& [text, read] : cases) EXPECT_TRUE(Read(Set(text)) == read) << text;
}

TEST(RichText, SizeAndColorLastToTheirClosingTag) {
    const auto glyphs = Set("a<size=30><color=#ff0000>b</size>c</color>d");
    ASSERT_EQ(glyphs.size(), 4u);
    // The letters are 10 + 30 + 10 + 10 = 60 wide, so the first pen is at -30; the tallest is 30,
    // so the baseline is at -15.
    EXPECT_EQ(glyphs[0].pen, Vec2(-30, -15)) << "centred, on the baseline of the largest letter";
    EXPECT_EQ(glyphs[1].size, 30);
    // The tags overlap instead of nesting: closing the size leaves the colour on, so c is small
    // again but still red.
    EXPECT_EQ(glyphs[2].size, 10);
    EXPECT_EQ(glyphs[2].color, kRed);
    EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST(RichText, WrapsBetweenWordsAndShrinksToStayInItsBox) {
    // At size 10, "one two" is 70 wide and just fits a box of 70, as the space after it does not
    // count. In a box 60 wide the same break needs letters of at most 60 / 7, about 8.6.
    const struct {
        std::string_view text;
        Vec2 box;
        bool wraps;
        std::u32string read;
        bool shrinks;
    } cases[] = {
        {"one two three", {70, 100}, true, U"one two |three", false},
        {"one\ntwo", {100, 100}, false, U"one\n|two", false},
        {"one two three", {70, 100}, false, U"one two three", true},
        {"one two three", {60, 25}, true, U"one two |three", true},
        {"unbreakable", {50, 100}, true, U"unbreakable", true},
    };
    for (const auto& [text, box, wraps, read, shrinks] : cases) {
        const auto glyphs = Set(text, box, wraps);
        EXPECT_TRUE(Read(glyphs) == read) << text;
        EXPECT_EQ(glyphs.front().size < 10, shrinks) << text;
        // A negative inset grows the box by a hundredth, which leaves room for rounding.
        const Box room = Box{.size = box}.Inset(-0.01f);
        for (const RichText::Glyph& glyph : glyphs) {
            // A space may hang over the edge at a break; for other letters both the pen and the
            // opposite corner of the square must lie inside.
            EXPECT_TRUE(glyph.letter == ' ' || (room.Contains(glyph.pen) && room.Contains(glyph.pen + glyph.size)))
                << text;
        }
    }
}

}  // namespace
