#pragma once

#include "platform/core/Handle.h"

struct _SDL_Haptic;

/// Answers the device's `vibrate` signal with the machine's first motor, if it has one.
class Vibrator final : public Tracked {
public:
    Vibrator();
    ~Vibrator() override;

private:
    void Pulse(float strength, float seconds);

    _SDL_Haptic* motor = nullptr;
};
