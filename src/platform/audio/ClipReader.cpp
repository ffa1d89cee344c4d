/*
 * Turns content nodes into the recipes that clips are synthesised from, checking lengths before
 * any sample is made. Sounds and tunes share ReadLayer: a sound is one track with one default
 * note, while a tune has written notes that scale the pitches of its layers. ReadTune works out
 * the length of a step, and ReadTrack then has ReadLine move one step count through the lines
 * until the tune is full.
 */
#include "platform/audio/ClipReader.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

/// A sound is a moment; a tune is made before it is played, so it stays within a few minutes.
constexpr float kLongestSound = 60, kLongestTune = 600, kLongestEcho = 10;

Sweep ReadSweep(const ContentNode& node) {
    // A single number makes both ends equal, so the value does not slide.
    if (node.IsNumber()) return {ReadPositive(node), ReadPositive(node)};
    const auto ends = node.List(ReadPositive);
    node.Check(ends.size() == 2, "must be a number or [from, to]");
    return {ends[0], ends[1]};
}

SoundLayer ReadLayer(const ContentNode& node) {
    SoundLayer layer;
    layer.wave = node["wave"].As<Waveform>();
    if (const auto pitch = node.Find("pitch")) layer.pitch = ReadSweep(*pitch);
    layer.start = GetBetween(node, "start", layer.start, 0.0f, kLongestSound);
    layer.length = GetBetween(node, "length", layer.length, 0.001f, kLongestSound);
    layer.attack = GetBetween(node, "attack", layer.attack, 0.0f, kLongestSound);
    if (const auto resonance = node.Find("resonance")) layer.resonance = ReadPositive(*resonance);
    layer.gain = node.Get("gain", layer.gain);
    layer.decay = node.Get("decay", layer.decay);
    layer.filter = node.Get("filter", layer.filter);
    // The cutoff is read only when there is a filter to use it.
    if (layer.filter != FilterKind::None) layer.cutoff = ReadSweep(node["cutoff"]);

    // Each is a pair, [ratio, depth] and [rate, depth]. The default depths of 0 leave both effects
    // off.
    const Vec2 modulator = node.Get("modulator", Vec2{1, 0}), vibrato = node.Get("vibrato", Vec2{0});
    layer.modulatorRatio = modulator.x;
    layer.modulatorDepth = modulator.y;
    layer.vibratoRate = vibrato.x;
    layer.vibratoDepth = vibrato.y;
    return layer;
}

/// "C4", "F#3" or "Bb5". "x" strikes a drum, whose layers give their pitches in hertz.
std::optional<float> Frequency(std::string_view name) {
    if (name == "x") return 1.0f;
    // A letter's place is its number of semitones above C, and the spaces stand for the black
    // keys: D is at 2, A at 9.
    constexpr std::string_view kSemitones = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return std::nullopt;
    const std::size_t natural = kSemitones.find(name[0]);
    // Flat gives 0, natural 1 and sharp 2. That is one too many, which the 10 below takes back
    // along with the 9 semitones from C up to A.
    const std::size_t accidental = name.size() == 2 ? 1 : std::string_view{"b #"}.find(name[1]);
    if (natural == std::string_view::npos || accidental == std::string_view::npos) return std::nullopt;
    // A4 gives 0 + 9 + 1 - 10 = 0, so 440 hertz. F#3 gives -12 + 5 + 2 - 10 = -15, about 185
    // hertz.
    const int aboveA4 = (name.back() - '4') * 12 + int(natural + accidental) - 10;
    return 440 * std::exp2(float(aboveA4) / 12);
}

/// Appends a line such as "C4:2 E4+G4 -:3 | x": notes, chords and rests, each one step long unless it says more.
void ReadLine(const ContentNode& line, float stepLength, int& step, std::vector<Note>& notes) {
    std::istringstream words{line.As<std::string>()};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const auto colon = std::size_t(std::ranges::find(word, ':') - word.begin());
        // After a colon the count starts at 0, so text that is no number leaves it there and fails
        // the check below.
        int steps = colon == word.size() ? 1 : 0;
        if (colon < word.size()) std::from_chars(&word[colon + 1], word.data() + word.size(), steps);
        if (steps < 1 || steps > 64) line.Fail(fmt::format("\"{}\" has no length from 1 to 64", word));

        std::istringstream chord{word.substr(0, colon)};
        // A "-" ends the loop without a note, yet the step count still moves on.
        for (std::string name; std::getline(chord, name, '+') && name != "-";) {
            const auto frequency = Frequency(name);
            if (!frequency) line.Fail(fmt::format("\"{}\" is not a note", name));
            notes.push_back({float(step) * stepLength, float(steps) * stepLength, *frequency});
        }
        step += steps;
    }
}

/// A track that is shorter than the tune repeats.
SoundTrack ReadTrack(const ContentNode& node, float stepLength, int tuneSteps) {
    SoundTrack track{.instrument = node["instrument"].List(ReadLayer),
                     .gain = node.Get("gain", 1.0f),
                     .echo = node.Get("echo", 0.0f)};
    int step = 0;
    // Whole passes only: 8 written steps fill a tune of 16 in two passes, but 6 would reach 18 and
    // fail the check. Lines without any words leave the count at 0, which ends the loop.
    do {
        for (const ContentNode& line : node["notes"].Items()) ReadLine(line, stepLength, step, track.notes);
    } while (step > 0 && step < tuneSteps);
    node["notes"].Check(step == tuneSteps, fmt::format("must fill the tune's {} steps exactly", tuneSteps));
    return track;
}

}  // namespace

AudioClip ReadSound(const ContentNode& layers) {
    SoundRecipe recipe{.tracks = {{.instrument = layers.List(ReadLayer), .notes = {Note{}}}}};
    for (const SoundLayer& layer : recipe.tracks[0].instrument) {
        // A length of 0 means as long as the note, and the one note of a sound has no length of
        // its own.
        layers.Check(layer.length > 0, "every layer needs a length");
        recipe.length = std::max(recipe.length, layer.start + layer.length);
    }
    layers.Check(recipe.length > 0, "needs at least one layer");
    return AudioClip{std::move(recipe)};
}

AudioClip ReadTune(const ContentNode& tune) {
    // At 120 beats a minute and 4 steps a beat, a step lasts 60 / 120 / 4 = 0.125 seconds.
    const float stepLength =
        60 / ReadBetween(tune["beatsPerMinute"], 10.0f, 1000.0f) / ReadBetween(tune["stepsPerBeat"], 1.0f, 64.0f);
    const auto steps = ReadBetween(tune["steps"], 1, 100'000);
    tune["steps"].Check(float(steps) * stepLength <= kLongestTune,
                        fmt::format("makes the tune longer than {} seconds", kLongestTune));
    const float echoDelay = ReadPositive(tune["echoSteps"]) * stepLength;
    tune["echoSteps"].Check(echoDelay <= kLongestEcho,
                            fmt::format("makes the echo longer than {} seconds", kLongestEcho));
    return AudioClip{{
        .tracks = tune["tracks"].List([&](const ContentNode& track) { return ReadTrack(track, stepLength, steps); }),
        .length = float(steps) * stepLength,
        .echoDelay = echoDelay,
        .loops = true,
    }};
}
