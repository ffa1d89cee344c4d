/*
 * Advances a wrapped phase and angle each frame, then overwrites the local transform with the bob,
 * pulse and spin they give.
 */
#include "platform/ui/Sway.h"

namespace ui {

void Sway::OnAdvance(float deltaTime) {
    turn = std::fmod(turn + deltaTime / settings.period, 1.0f);
    degrees = std::fmod(degrees - settings.spin * deltaTime, 360.0f);
    const float swing = std::sin(2 * kPi * turn);
    Object().SetLocalTransform(
        {{settings.travel * swing, 0}, EulerRotation({0, 0, degrees}), Vec3{1 + settings.pulse * swing}});
}

}  // namespace ui
