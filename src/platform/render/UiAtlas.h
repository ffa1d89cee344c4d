#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Gl.h"

#include <algorithm>
#include <optional>

/// The one texture that holds every letter and picture of the interface, each put as near the top as it fits.
class UiAtlas {
public:
    /// Texture coordinates of a bitmap's top left and bottom right corners.
    struct Region {
        Vec2 from{0}, to{0};
    };

    UiAtlas();

    /// Takes premultiplied pixels. Nothing when there is no room left.
    std::optional<Region> Add(const Bitmap& bitmap);
    /// Every region handed out so far becomes void.
    void Clear() { std::ranges::fill(filled, 0); }
    /// Clears it and makes it as large as it may be.
    void Grow();
    void Bind() const;

private:
    void Allocate(int newSide);
    std::optional<Vec2i> Reserve(Vec2i size);

    GlTexture texture;
    int side = 0;
    /// For each narrow column, the rows that are taken.
    std::vector<int> filled;
};
