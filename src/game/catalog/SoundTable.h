#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/storage/ContentFolder.h"

namespace Orvane::Valdrost {

struct SoundEntry {
    std::string tag;
    AudioClip clip;
    float volume = 1;
    /// How many of it can sound at once before the oldest is cut short.
    int instanceCount = 1;
    bool canExpand = false;
};

/// A sound for every tag of `AudioHandler`, and the two tunes.
struct SoundTable {
    std::vector<SoundEntry> entries;
    AudioClip menuMusic;
    AudioClip gameMusic;
};

SoundTable ReadSoundTable(const ContentFolder& folder);

}  // namespace Orvane::Valdrost
