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
    /// The outer edge of the frame round the hole, in screen pixels. It keeps within the veil, so that a target at
    /// the screen's edge is framed on all four sides.
    std::optional<ui::Box> FrameOnScreen() const;

private:
    void OnWake() override;
    void Paint(ui::Painter& painter, const ui::Pose& pose) override;

    Color veil, frame;
    /// In this element's units: what the frame goes round.
    std::optional<ui::Box> hole;
    /// Above, below, left and right of the hole.
    std::array<Rect*, 4> sides{};
};

}  // namespace Orvane::Valdrost
