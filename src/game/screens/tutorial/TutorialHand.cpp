/*
 * Moves the fingertip between two screen points as the animation's pose directs. `Point` may be
 * called every frame: it renews the ends, which `MoveAlong` reads, so the hand follows a moving
 * target.
 */
#include "game/screens/tutorial/TutorialHand.h"

#include "platform/ui/Canvas.h"

namespace Orvane::Valdrost {

TutorialHand::TutorialHand(Animator& inAnimator, ui::Image& inLoad) : animator(inAnimator), load(inLoad) {
    animator.Drive("way", Bind(*this, &TutorialHand::MoveAlong));
}

void TutorialHand::Point(const Sighting& target, bool swipes, Vec2 offset) {
    from = target.box->centre + offset * ui::Canvas::PixelsPerUnit();
    to = target.dragTo.value_or(from);
    load.sprite = target.carried;
    // A hand already showing keeps its gesture, which would otherwise restart with each call.
    if (Object().IsActiveSelf()) return;
    Object().SetActive(true);
    animator.SetTrigger(swipes ? ANIM_KEY_SWIPE : ANIM_KEY_TAP);
}

void TutorialHand::MoveAlong(const Pose& way) {
    Object().Get<ui::Rect>().MoveToScreenPoint(glm::mix(from, to, way.move.x));
}

}  // namespace Orvane::Valdrost
