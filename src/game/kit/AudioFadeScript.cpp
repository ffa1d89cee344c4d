/*
 * Fades a source by a small volume step each frame, after enabling it and taking its mute from the
 * AudioManager.
 */
#include "game/kit/AudioFadeScript.h"

#include "game/kit/AudioManager.h"
#include "platform/scene/World.h"

namespace Orvane::Helper::AudioManagement::AudioFadeScript {
namespace {

void Prepare(AudioSource& audioSource) {
    audioSource.SetEnabled(true);
    audioSource.SetMute(AudioManager::Instance() && AudioManager::Instance()->MuteSounds);
}

}  // namespace

Routine FadeIn(AudioSource& audioSource, float fadeTime) {
    constexpr float kRisePerFadeTime = 0.2f;
    Prepare(audioSource);
    audioSource.Stop();
    audioSource.SetVolume(0);
    audioSource.Play();
    while (audioSource.Volume() < 1) {
        // With a fadeTime of 2 this adds 0.1 a second, so full volume takes ten seconds.
        audioSource.SetVolume(audioSource.Volume() + kRisePerFadeTime * DeltaTime() / fadeTime);
        co_await NextFrame{};
    }
}

Routine FadeOut(AudioSource& audioSource, float fadeTime) {
    if (!audioSource.IsPlaying()) co_await NextFrame{};
    Prepare(audioSource);
    const float startVolume = audioSource.Volume();
    while (audioSource.Volume() > 0) {
        // Scaled by the starting volume, so that a quiet source takes as long as a loud one.
        audioSource.SetVolume(audioSource.Volume() - startVolume * DeltaTime() / fadeTime);
        co_await NextFrame{};
    }
    audioSource.SetEnabled(false);
    // Given back only once the source is disabled, so that the old level is not heard.
    audioSource.SetVolume(startVolume);
}

}  // namespace Orvane::Helper::AudioManagement::AudioFadeScript
