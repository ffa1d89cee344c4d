/*
 * Glides an element's height from its present value to the one given to RunTo, until OnAdvance
 * finds the clamped progress at exactly 1 and ends the phase.
 */
#include "platform/ui/HeightTransition.h"

#include "platform/core/Curve.h"

namespace ui {

void HeightTransition::RunTo(float height) {
    from = Object().Get<Rect>().Place().size.y;
    to = height;
    progress = 0;
    SetPhase(Phase::Tweens, true);
}

void HeightTransition::OnAdvance(float deltaTime) {
    progress = Clamp01(progress + deltaTime / seconds);
    Rect& element = Object().Get<Rect>();
    element.SetSize({element.Place().size.x, std::lerp(from, to, Eased(Ease::OutBack, progress))});
    if (progress == 1) SetPhase(Phase::Tweens, false);
}

}  // namespace ui
