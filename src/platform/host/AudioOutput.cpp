/*
 * Opens a mono float device whose callback pulls samples from the `Mixer`. The mixer is provided
 * between opening and unpausing, and a failed start leaves `device` at 0, which turns the later
 * calls into no-ops.
 */
#include "platform/host/AudioOutput.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Synthesiser.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

#include <SDL.h>

namespace {

// SDL calls this on its audio thread. The size is in bytes: 4096 of them are 1024 samples.
void FillBuffer(void*, Uint8* buffer, int bytes) {
    Service<Mixer>().Mix({reinterpret_cast<float*>(buffer), std::size_t(bytes) / sizeof(float)});
}

}  // namespace

AudioOutput::AudioOutput() {
    const SDL_AudioSpec format{
        .freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 1024, .callback = FillBuffer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        Log::Warning("There is no audio device, so the game is silent: {}", SDL_GetError());
        return;
    }
    // A device opens paused, so the mixer is there before the first call for samples.
    Services::Provide<Mixer>();
    SetPaused(false);
}

AudioOutput::~AudioOutput() {
    // Closing ends the callbacks, so it must come while the `Mixer` still exists.
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool paused) const {
    if (device != 0) SDL_PauseAudioDevice(device, paused);
}
