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
    /// Whether it is up and keeps a finger at this point of the screen from what lies beneath.
    bool Stops(Vec2 onScreen) const;

private:
    void OnWake() override;
    void Paint(ui::Painter& painter, const ui::Pose& pose) override;

    Color veil, frame;
    /// In this element's units: what the frame goes round.
    std::optional<ui::Box> hole;
    /// Where touches go through, in this element's units.
    std::optional<ui::Box> opening;
    /// Above, below, left and right of the hole.
    std::array<Rect*, 4> sides{};
};

}  // namespace Orvane::Valdrost
