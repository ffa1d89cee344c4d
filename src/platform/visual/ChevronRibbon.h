#pragma once

#include "platform/visual/Spline.h"

struct RibbonLook {
    Color band = Color::Hex(0xffffff, 0.2f);
    Color chevrons = Color::Hex(0xffffff, 0.9f);
    float width = 2;
    /// From one chevron to the next.
    float spacing = 2.5f;
};

/// A flat band with rounded bends, and chevrons that point along it. They move forward by one spacing as the
/// material's `textureOffset.x` grows by 1.
class ChevronRibbon final : public Spline {
public:
    explicit ChevronRibbon(RibbonLook inLook = {}) : look(inLook) {}

    void Draw(DrawList& list) const override;

private:
    void DrawChevrons(DrawList& list, std::span<const Vec3> course) const;

    RibbonLook look;
};
