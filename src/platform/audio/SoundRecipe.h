#pragma once

#include "platform/core/EnumNames.h"

#include <vector>

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
constexpr auto EnumNames(Waveform) { return NameList("sine", "triangle", "square", "saw", "noise"); }

enum class FilterKind { None, Low, Band, High };
constexpr auto EnumNames(FilterKind) { return NameList("none", "low", "band", "high"); }

/// A positive value that slides from one end to the other over a layer's length, evenly to the ear.
struct Sweep {
    float from = 1;
    float to = 1;
};

/// One oscillator through an envelope and a filter. Times are in seconds.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    /// In hertz; in an instrument, as a multiple of the note's frequency.
    Sweep pitch;
    float gain = 1;
    float start = 0;
    /// In an instrument, 0 means as long as the note.
    float length = 0;
    float attack = 0.004f;
    /// How fast it dies away after the attack: the level falls to e^-decay by the end.
    float decay = 4;
    FilterKind filter = FilterKind::None;
    Sweep cutoff;
    float resonance = 0.7f;
    /// A second, inaudible oscillator at this multiple of the pitch bends the phase: bells, metal, growls.
    float modulatorRatio = 1;
    float modulatorDepth = 0;
    float vibratoRate = 0;
    float vibratoDepth = 0;
};

using Instrument = std::vector<SoundLayer>;

struct Note {
    float start = 0;
    float length = 0;
    float frequency = 1;
};

struct SoundTrack {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
    /// How much of the track goes to the echo.
    float echo = 0;
};

/// Everything needed to synthesise a clip. A short sound is one track of one note.
struct SoundRecipe {
    std::vector<SoundTrack> tracks;
    float length = 0;
    float echoDelay = 0.25f;
    /// What rings on past the end is laid over the start, so that the clip loops without a seam.
    bool loops = false;
};
