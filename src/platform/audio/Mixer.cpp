/*
 * Adds the playing voices into one stream, one group at a time. Play, Change and Stop only add or
 * update voices, under the same mutex that Mix holds; voices are removed in Mix alone. There AddTo
 * steps through a voice's samples at its pitch while easing its gain, and the group's sum is
 * scaled and limited before it joins the output.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// A gain needs 5 milliseconds to go all the way from 0 to 1.
constexpr float kGainStep = 1.0f / (0.005f * kSampleRate);
// The share of the missing gain that returns with each sample; about 63% is back after a quarter
// of a second.
constexpr float kLimiterRecovery = 1.0f / (0.25f * kSampleRate);
/// What is left of full level for each group; the limiters' ceilings add up to less than 1.
constexpr float kGroupLevel[] = {0.7f, 0.36f};

float Loudness(const VoiceSettings& settings) { return settings.mute || settings.paused ? 0 : settings.volume; }

}  // namespace

VoiceId Mixer::Play(const AudioClip& clip, const VoiceSettings& settings) {
    // Taken before the lock, since the samples may still have to be synthesised and Mix would wait
    // all that time.
    const std::span<const float> samples = clip.Samples();
    const std::scoped_lock lock{mutex};
    const VoiceId id{++voicesStarted};
    if (!samples.empty())
        voices.push_back({.id = id, .samples = samples, .settings = settings, .gain = Loudness(settings)});
    return id;
}

void Mixer::Change(VoiceId id, const VoiceSettings& settings) {
    const std::scoped_lock lock{mutex};
    if (Voice* voice = Find(id)) voice->settings = settings;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock{mutex};
    if (Voice* voice = Find(id)) voice->stopping = true;
}

void Mixer::Mix(std::span<float> output) {
    const std::scoped_lock lock{mutex};
    std::ranges::fill(output, 0.0f);
    for (std::size_t group = 0; group < limiters.size(); ++group) {
        groupSamples.assign(output.size(), 0);
        for (Voice& voice : voices) {
            // Empty samples mark a finished voice, which is erased after the loops over the
            // voices.
            if (voice.settings.group == MixerGroup(group) && !voice.AddTo(groupSamples)) voice.samples = {};
        }
        for (std::size_t i = 0; i < output.size(); ++i) {
            output[i] += limiters[group].Pass(groupSamples[i] * kGroupLevel[group]);
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.samples.empty(); });
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() ? nullptr : &*found;
}

bool Mixer::Voice::AddTo(std::span<float> output) {
    const float wanted = stopping ? 0 : Loudness(settings);
    const auto length = static_cast<double>(samples.size());
    for (float& mixed : output) {
        // The clamp lands exactly on the wanted gain, so the comparison with 0 below is reliable.
        gain = std::clamp(wanted, gain - kGainStep, gain + kGainStep);
        // Once faded out, a stopped voice is over, while a paused one stays and keeps its
        // position. A muted one runs on in silence.
        if (gain == 0 && (stopping || settings.paused)) return !stopping;
        if (position >= length) {
            if (!settings.loop) return false;
            position = std::fmod(position, length);
        }
        const auto index = std::size_t(position);
        // Position 2.25 lies a quarter of the way from sample 2 to sample 3. The last sample leads
        // back to the first, as a loop needs.
        const float next = samples[index + 1 < samples.size() ? index + 1 : 0];
        mixed += gain * (samples[index] + (next - samples[index]) * float(position - double(index)));
        position += settings.pitch;
    }
    return true;
}

float Mixer::Limiter::Pass(float sample) {
    // Recovery comes first, so that the ceiling has the last word: at 0.64, a sample of 1.28
    // brings the gain down to at most 0.5.
    gain += (1 - gain) * kLimiterRecovery;
    if (std::abs(sample) * gain > ceiling) gain = ceiling / std::abs(sample);
    return sample * gain;
}
