/*
 * Starts the synthesis once; later calls keep the existing future, finished or not.
 */
#include "platform/audio/AudioClip.h"

void AudioClip::Begin(std::launch how) const {
    if (!samples.valid()) samples = std::async(how, Synthesise, recipe);
}
