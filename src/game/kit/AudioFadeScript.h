#pragma once

#include "platform/audio/AudioSource.h"

namespace Orvane::Helper::AudioManagement::AudioFadeScript {

/// Starts the source from its beginning and raises it to full volume over five times `fadeTime`.
Routine FadeIn(AudioSource& audioSource, float fadeTime);

/// Lowers the source to silence over `fadeTime`, then stops and disables it and gives it its volume back.
Routine FadeOut(AudioSource& audioSource, float fadeTime);

}  // namespace Orvane::Helper::AudioManagement::AudioFadeScript
