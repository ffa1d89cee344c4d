/*
 * Opens the first haptic device and plays a rumble on it for each `vibrate` signal.
 */
#include "platform/host/Vibrator.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"

#include <SDL.h>

Vibrator::Vibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
    // `Pulse` is bound only once the motor is open and can rumble, so it needs no check of its
    // own.
    if (motor && SDL_HapticRumbleInit(motor) == 0) Service<Device>().vibrate.Add(Bind(*this, &Vibrator::Pulse));
}

Vibrator::~Vibrator() {
    if (motor) SDL_HapticClose(motor);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Vibrator::Pulse(float strength, float seconds) { SDL_HapticRumblePlay(motor, strength, Uint32(seconds * 1000)); }
