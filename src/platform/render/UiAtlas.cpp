#include "platform/render/UiAtlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace {

constexpr int kFirstSide = 2048, kLargestSide = 4096;

}  // namespace

UiAtlas::UiAtlas() { Allocate(kFirstSide); }

void UiAtlas::Grow() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    Allocate(std::min(kLargestSide, limit));
}

void UiAtlas::Allocate(int newSide) {
    Clear();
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
    for (Shelf& shelf : shelves) {
        const bool suits = size.y <= shelf.height && 2 * size.y > shelf.height;
        if (suits && shelf.used + size.x <= side)
            return Vec2i{std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + size.y > side || size.x > side) return std::nullopt;
    shelves.push_back({top, size.y, size.x});
    return Vec2i{0, top};
}
