/*
 * Packs bitmaps into one square texture by keeping, for each column 8 texels wide, the first row
 * that is free below everything placed there. Add reserves a place, uploads the bitmap inside its
 * border and returns texture coordinates. Room comes back only all at once, through Clear or Grow.
 */
#include "platform/render/UiAtlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace {

constexpr int kFirstSide = 2048, kLargestSide = 4096;
constexpr int kColumnWidth = 8;

}  // namespace

UiAtlas::UiAtlas() { Allocate(kFirstSide); }

void UiAtlas::Grow() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    Allocate(std::min(kLargestSide, limit));
}

void UiAtlas::Allocate(int newSide) {
    filled.assign(std::size_t(newSide / kColumnWidth), 0);
    // At an unchanged side the storage is kept and only the columns are emptied.
    if (std::exchange(side, newSide) == newSide) return;
    texture.Configure(GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void UiAtlas::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

std::optional<UiAtlas::Region> UiAtlas::Add(const Bitmap& bitmap) {
    // A clear border keeps the neighbours from bleeding in.
    const Vec2i size = bitmap.size + 2;
    const std::optional<Vec2i> corner = Reserve(size);
    if (!corner) return std::nullopt;

    std::vector<std::uint8_t> bordered(std::size_t(size.x * size.y) * 4);
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(&bitmap.pixels[y * bitmap.size.x * 4], bitmap.size.x * 4, &bordered[((y + 1) * size.x + 1) * 4]);
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bordered.data());
    return Region{Vec2{*corner + 1} / float(side), Vec2{*corner + 1 + bitmap.size} / float(side)};
}

std::optional<Vec2i> UiAtlas::Reserve(Vec2i size) {
    const std::ptrdiff_t width = (size.x + kColumnWidth - 1) / kColumnWidth;
    // Starting from `side` makes a bitmap wider than the atlas fail the height check below, as the
    // loop then never runs.
    Vec2i best{0, side};
    for (std::ptrdiff_t first = 0; first + width <= std::ssize(filled); ++first) {
        const int top = *std::max_element(filled.begin() + first, filled.begin() + first + width);
        if (top < best.y) best = {first, top};
    }
    if (best.y + size.y > side) return std::nullopt;
    // Gaps left above it are given up: over columns filled to 10 and 30, a height of 20 sets both
    // to 50.
    std::fill_n(filled.begin() + best.x, width, best.y + size.y);
    return Vec2i{best.x * kColumnWidth, best.y};
}
