#pragma once

#include "platform/audio/SoundRecipe.h"

/// Of every clip and of the mixer, whose output is mono.
inline constexpr int kSampleRate = 44100;

/// The recipe's samples, scaled so that the loudest is just below full level.
std::vector<float> Synthesise(const SoundRecipe& recipe);
