#pragma once

#include "platform/render/Bitmap.h"
#include "platform/ui/Painter.h"

#include <memory>

struct _TTF_Font;

/// The game's one font. Each letter is made once, as a field of distances to its edge, from which any size and
/// any outline can be drawn sharp.
class UiFont final : public ui::FontMetrics {
public:
    /// In texels: the font size of the fields, and how far they reach beyond a letter's edge.
    static constexpr int kFieldSize = 72;
    static constexpr int kReach = 14;

    struct Field {
        /// Every channel falls from 1, `kReach` inside the edge, to 0, as far outside. Empty for a blank.
        Bitmap bitmap;
        /// From the pen, for a font size of 1.
        ui::Box box;
    };

    /// Throws `std::runtime_error` when the file cannot be read.
    explicit UiFont(const std::string& path);

    float Advance(char32_t letter) override;
    float Kerning(char32_t before, char32_t letter) override;
    float CapHeight() override { return capHeight; }

    Field MakeField(char32_t letter) const;

private:
    std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)> font;
    float capHeight = 0;
};
