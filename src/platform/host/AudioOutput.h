#pragma once

#include <cstdint>

/// Provides the `Mixer` and plays it on the machine's audio device. Without a device it warns once, provides
/// nothing, and the game is silent.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void SetPaused(bool paused) const;

private:
    std::uint32_t device = 0;
};
