#pragma once

#include "platform/ui/Rect.h"

namespace ui {

/// A picture, as large as fits the element without changing its proportions.
class Image final : public Rect {
public:
    explicit Image(Placement where, Sprite inSprite = {}, Color inTint = kWhite)
        : Rect(where), sprite(std::move(inSprite)), tint(inTint) {}

    Sprite sprite;
    Color tint;

private:
    void Paint(Painter& painter, const Pose& pose) override { painter.DrawPicture(sprite, pose.Area(), tint); }
};

}  // namespace ui
