#pragma once

#include "platform/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <mutex>

enum class MixerGroup { Effects, Music };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool paused = false;
    MixerGroup group = MixerGroup::Effects;
};

enum class VoiceId : std::uint64_t {};

/// Adds up the sounds that are playing. A host with somewhere to send them provides it as a service; without one
/// the game is silent and otherwise the same. `Mix` may be called from the audio device's thread.
class Mixer {
public:
    /// The clip must outlive the mixer.
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings);
    void Change(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);

    /// The next samples: mono, at `kSampleRate`, never beyond -1 to 1.
    void Mix(std::span<float> output);

private:
    struct Voice {
        VoiceId id;
        std::span<const float> samples;
        VoiceSettings settings;
        double position = 0;
        /// Follows the volume within a few milliseconds, because a jump would click.
        float gain = 0;
        bool stopping = false;

        /// False once it has nothing more to play.
        bool AddTo(std::span<float> output);
    };

    /// Holds a group below its ceiling, so that a crowd of effects neither clips nor pumps the music.
    struct Limiter {
        float ceiling;
        float gain = 1;

        float Pass(float sample);
    };

    Voice* Find(VoiceId id);

    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<float> groupSamples;
    std::array<Limiter, 2> limiters{{{0.64f}, {0.34f}}};
    std::uint64_t voicesStarted = 0;
};
