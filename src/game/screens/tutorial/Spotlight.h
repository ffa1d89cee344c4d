#pragma once

#include "platform/ui/Rect.h"

#include <array>

namespace Orvane::Valdrost {

/// A veil over the whole screen with a framed hole in it. It stops every touch but those in the hole.
class Spotlight final : public ui::Rect {
public:
    Spotlight(ui::Placement where, Color inVeil, Color inFrame) : Rect(where), veil(inVeil), frame(inFrame) {}

    /// In screen pixels.
    void SetHole(std::optional<ui::Box> onScreen);

private:
    void OnWake() override;
    void Paint(ui::Painter& painter, const ui::Pose& pose) override;

    Color veil, frame;
    /// In this element's units.
    std::optional<ui::Box> hole;
    /// Above, below, left and right of the hole.
    std::array<Rect*, 4> sides{};
};

}  // namespace Orvane::Valdrost
