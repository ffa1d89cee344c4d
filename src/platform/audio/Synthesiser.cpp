/*
 * Renders a recipe into mono samples. AddTrack has AddLayer render each different note once,
 * through oscillator, envelope and filter, and then lays the result into a dry buffer and an echo
 * buffer wherever the note occurs. For a loop, tails wrap round to the start and AddEcho runs the
 * echo buffer through a delay line. Synthesise finally scales everything to one peak, so the gains
 * in a recipe matter only relative to each other.
 */
#include "platform/audio/Synthesiser.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"

#include <cmath>
#include <map>

namespace {

constexpr float kPeak = 0.9f;
/// Every layer ends in a fade of at least this long, so that nothing clicks.
constexpr float kRelease = 0.03f;
constexpr float kEchoFeedback = 0.35f;

std::size_t SamplesIn(float seconds) { return std::size_t(std::lround(seconds * kSampleRate)); }

/// Rounds off the jump of a saw or square wave, which would otherwise alias harshly.
float EdgeCorrection(float phase, float step) {
    // The phase runs from 0 to 1 and step is its advance per sample, so only the samples next to
    // the jump change. At phase 0 a saw of -1 less a correction of -1 gives 0, the middle of the
    // jump.
    if (phase < step) return -std::pow(phase / step - 1, 2.0f);
    if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2.0f);
    return 0;
}

float Wrapped(float phase) { return phase - std::floor(phase); }

float Oscillate(Waveform wave, float phase, float step, Random& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2 * kPi * phase);
        // The shift by 0.75 makes it start at 0 and peak at a quarter of the cycle, as the sine
        // does.
        case Waveform::Triangle: return 4 * std::abs(Wrapped(phase + 0.75f) - 0.5f) - 1;
        case Waveform::Square:
            // A square jumps twice in a cycle, so the second correction is taken half a cycle
            // away, with the opposite sign.
            return (phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase, step) -
                   EdgeCorrection(Wrapped(phase + 0.5f), step);
        case Waveform::Saw: return 2 * phase - 1 - EdgeCorrection(phase, step);
        case Waveform::Noise: return noise.Range(-1, 1);
    }
    return 0;
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the cutoff stops short
        // of it.
        gain = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45f));
        damping = 1 / resonance;
    }

    float Pass(FilterKind kind, float input) {
        if (kind == FilterKind::None) return input;
        // Solved from the input and both states at once, so the feedback within the filter has no
        // delay of a sample.
        const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // The damping evens out the band's peak, so more resonance narrows it without making its
        // centre louder.
        return kind == FilterKind::Low ? low : kind == FilterKind::Band ? band * damping : high;
    }

private:
    float gain = 0, damping = 1, bandState = 0, lowState = 0;
};

// Equal times give equal ratios: from 100 to 400, the middle is 200. Neither end may be 0.
float At(Sweep sweep, float progress) { return sweep.from * std::pow(sweep.to / sweep.from, progress); }

void AddLayer(const SoundLayer& layer, const Note& note, std::vector<float>& samples) {
    // Sweeps move slowly, so they are worked out once for each short block.
    constexpr std::size_t kBlock = 16;
    // A layer without a length outlasts the note by the release, so its fade begins where the note
    // ends.
    const float length = layer.length > 0 ? layer.length : note.length + kRelease;
    const std::size_t first = SamplesIn(layer.start), count = SamplesIn(length);
    // Layers of one note add up in the same buffer, which only ever grows.
    samples.resize(std::max(samples.size(), first + count));

    // A seed that depends only on the layer's extent gives the same noise on every run.
    Random noise{first + count};
    Filter filter;
    const float fall = std::exp(-layer.decay / float(count));
    float phase = 0, modulatorPhase = 0, step = 0, level = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = float(i) / kSampleRate;
        if (i % kBlock == 0) {
            const float vibrato = 1 + layer.vibratoDepth * std::sin(2 * kPi * layer.vibratoRate * time);
            step = note.frequency * At(layer.pitch, time / length) * vibrato / kSampleRate;
            filter.Tune(At(layer.cutoff, time / length), layer.resonance);
        }
        // The bend follows the level, so the tone grows plainer as it dies away. It is added only
        // where the wave is read, so the phase itself keeps its pace.
        const float bend =
            layer.modulatorDepth > 0 ? layer.modulatorDepth * level * std::sin(2 * kPi * modulatorPhase) : 0;
        const float envelope = std::min({time / layer.attack, (length - time) / kRelease, 1.0f}) * level;
        const float raw = Oscillate(layer.wave, Wrapped(phase + bend), step, noise);
        samples[first + i] += layer.gain * envelope * filter.Pass(layer.filter, raw);

        phase = Wrapped(phase + step);
        modulatorPhase = Wrapped(modulatorPhase + step * layer.modulatorRatio);
        if (time >= layer.attack) level *= fall;
    }
}

void AddTrack(const SoundTrack& track, bool loops, std::vector<float>& dry, std::vector<float>& echo) {
    // A tune plays the same few notes over and over.
    std::map<std::pair<float, float>, std::vector<float>> played;
    for (const Note& note : track.notes) {
        // The start is not part of the key, since it only decides where the finished sound is
        // laid.
        std::vector<float>& sound = played[{note.frequency, note.length}];
        if (sound.empty()) {
            for (const SoundLayer& layer : track.instrument) AddLayer(layer, note, sound);
        }
        std::size_t at = SamplesIn(note.start);
        for (const float sample : sound) {
            if (at >= dry.size() && !loops) break;
            // In a loop of 1000 samples, a sound of 30 that starts at 990 puts its last 20 at the
            // start.
            if (at >= dry.size()) at = 0;
            dry[at] += sample * track.gain;
            echo[at++] += sample * track.gain * track.echo;
        }
    }
}

/// Only a loop has an echo: it is run in on the clip's own end, which is what comes before its start.
void AddEcho(const std::vector<float>& send, float delay, std::vector<float>& samples) {
    constexpr std::size_t kAudibleRepeats = 8;
    // At least one sample long, so that the head has a place to read and write.
    std::vector<float> line(std::max<std::size_t>(SamplesIn(delay), 1));
    std::size_t head = 0;
    float dulled = 0;
    const auto pass = [&](float input) {
        // The head holds what went in one delay ago. Smoothing it before it is fed back makes each
        // repeat duller as well as quieter.
        dulled += 0.3f * (line[head] - dulled);
        line[head] = input + dulled * kEchoFeedback;
        if (++head == line.size()) head = 0;
        return dulled;
    };
    // Fills the line and drops the result. After 8 repeats at 0.35 about 0.0002 of a sound is
    // left, so nothing earlier matters; a clip shorter than that is run through once in full.
    for (std::size_t i = send.size() - std::min(send.size(), kAudibleRepeats * line.size()); i < send.size(); ++i) {
        pass(send[i]);
    }
    for (std::size_t i = 0; i < send.size(); ++i) samples[i] += pass(send[i]);
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> samples(SamplesIn(recipe.length)), echo(samples.size());
    // Wrapping a loop and finding the peak both need at least one sample.
    if (samples.empty()) return samples;
    for (const SoundTrack& track : recipe.tracks) AddTrack(track, recipe.loops, samples, echo);
    if (recipe.loops) AddEcho(echo, recipe.echoDelay, samples);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Silence is left alone, as there is no peak to divide by. A peak of 1.8 on either side of 0
    // halves every sample.
    if (const float peak = std::max(-lowest, highest); peak > 0) {
        for (float& sample : samples) sample *= kPeak / peak;
    }
    return samples;
}
