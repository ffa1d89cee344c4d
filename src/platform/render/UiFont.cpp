#include "platform/render/UiFont.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace {

constexpr int kReach = UiFont::kReach;
constexpr float kFar = 4 * kReach * kReach;

TTF_Font* Open(const std::string& path) {
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), UiFont::kFieldSize) : nullptr;
    if (!font) throw std::runtime_error("Cannot open the font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

void Close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

/// Turns a grid of squared distances that is only right beside the edge into one that is right within reach.
void Spread(std::vector<float>& squares, Vec2i size) {
    const int count = size.x * size.y;
    // Along the rows, then along the columns. The margins keep one row from reaching into the next.
    for (const int stride : {1, size.x}) {
        const std::vector<float> before = squares;
        for (int step = -kReach; step <= kReach; ++step) {
            const int shift = step * stride;
            for (int i = std::max(0, -shift); i < std::min(count, count - shift); ++i) {
                squares[i] = std::min(squares[i], before[i + shift] + float(step * step));
            }
        }
    }
}

/// The squared distance from each texel to the nearest ink, or with `toInk` false to the nearest blank.
std::vector<float> SquaredDistances(const std::vector<float>& cover, Vec2i size, bool toInk) {
    std::vector<float> squares;
    for (const float inked : cover) {
        const float share = toInk ? inked : 1 - inked;
        const float gap = std::max(0.5f - share, 0.0f);
        squares.push_back(share == 0 ? kFar : gap * gap);
    }
    Spread(squares, size);
    return squares;
}

}  // namespace

UiFont::UiFont(const std::string& path) : font(Open(path), Close) {
    int top = 0;
    TTF_GlyphMetrics32(font.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = float(top) / kFieldSize;
}

float UiFont::Advance(char32_t letter) {
    int advance = 0;
    TTF_GlyphMetrics32(font.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    return float(advance) / kFieldSize;
}

float UiFont::Kerning(char32_t before, char32_t letter) {
    return float(TTF_GetFontKerningSizeGlyphs32(font.get(), before, letter)) / kFieldSize;
}

UiFont::Field UiFont::MakeField(char32_t letter) const {
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font.get(), letter, &left, &right, &bottom, &top, nullptr);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line{
        TTF_RenderGlyph32_Blended(font.get(), letter, {255, 255, 255, 255}), SDL_FreeSurface};
    if (!line || letter <= ' ' || right <= left) return {};

    // The surface is a whole line high, and grows where the letter sticks out of it.
    const Vec2i ink{right - left, top - bottom};
    const Vec2i inkCorner{std::max(left, 0), std::max(TTF_FontAscent(font.get()) - top, 0)};
    const Vec2i size = ink + 2 * kReach;
    std::vector<float> cover(size.x * size.y);
    for (int y = 0; y < std::min(ink.y, line->h - inkCorner.y); ++y) {
        const auto* row = static_cast<const Uint32*>(line->pixels) + (inkCorner.y + y) * line->pitch / 4;
        for (int x = 0; x < std::min(ink.x, line->w - inkCorner.x); ++x) {
            cover[(y + kReach) * size.x + x + kReach] = float(row[inkCorner.x + x] >> 24) / 255;
        }
    }

    const std::vector<float> outside = SquaredDistances(cover, size, true);
    const std::vector<float> inside = SquaredDistances(cover, size, false);
    Field field{{size}, {Vec2{left + right, bottom + top} / (2.0f * kFieldSize), Vec2{size} / float(kFieldSize)}};
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const float depth = Clamp01(0.5f + (std::sqrt(inside[i]) - std::sqrt(outside[i])) / (2 * kReach));
        field.bitmap.pixels.insert(field.bitmap.pixels.end(), 4, std::uint8_t(std::lround(depth * 255)));
    }
    return field;
}
