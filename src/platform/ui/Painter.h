#pragma once

#include "platform/core/Color.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Pose.h"

namespace ui {

/// A colour that changes from the top of a shape to its bottom. A single colour converts to one.
struct Gradient {
    Color top, bottom;

    constexpr Gradient(Color both = kWhite) : top(both), bottom(both) {}
    constexpr Gradient(Color inTop, Color inBottom) : top(inTop), bottom(inBottom) {}

    /// Above 0 the top colour reaches farther down, below 0 the bottom one farther up; at 1 and -1 all the way.
    constexpr Gradient Offset(float offset) const {
        return {Mix(top, bottom, std::max(-offset, 0.0f)), Mix(bottom, top, std::max(offset, 0.0f))};
    }
    bool operator==(const Gradient&) const = default;
};

/// The measures of the font, for a font size of 1.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float Advance(char32_t letter) = 0;
    virtual float Kerning(char32_t before, char32_t letter) = 0;
    virtual float CapHeight() = 0;
};

/// What elements draw with. All measures are in the units of the pose that was set last.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void SetPose(const Pose& pose) = 0;
    virtual FontMetrics& Font() = 0;

    /// A box with round corners, whose edge fades out over `blur`.
    virtual void DrawShape(const Box& box, float radius, Gradient color, float blur = 0) = 0;
    /// As large as fits the box without changing its proportions.
    virtual void DrawPicture(const Sprite& sprite, const Box& box, Color tint) = 0;
    /// `pen` is on the baseline. The letter is made fatter by `spread` all round.
    virtual void DrawLetter(char32_t letter, Vec2 pen, float size, Gradient color, float spread = 0) = 0;
};

}  // namespace ui
