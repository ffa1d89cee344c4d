#pragma once

#include "game/screens/tutorial/Sighting.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"

namespace Orvane::Valdrost {

/// The hand that shows a tap or a drag. Its object's element is the fingertip.
class TutorialHand final : public Component {
public:
    static constexpr std::string_view ANIM_KEY_TAP = "tap";
    static constexpr std::string_view ANIM_KEY_SWIPE = "swipe";

    /// `inLoad` shows what a drag carries.
    TutorialHand(Animator& inAnimator, ui::Image& inLoad);

    /// At a target that is in sight. `offset` is in interface units.
    void Point(const Sighting& target, bool swipes, Vec2 offset);
    void Hide() { Object().SetActive(false); }

    /// Where the gesture begins and ends, in screen pixels.
    Vec2 From() const { return from; }
    Vec2 To() const { return to; }

private:
    void MoveAlong(const Pose& way);

    Animator& animator;
    ui::Image& load;
    Vec2 from{0}, to{0};
};

}  // namespace Orvane::Valdrost
